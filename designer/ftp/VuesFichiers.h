#pragma once
#include <QList>
#include <QString>
#include <QStringList>

struct ControlesExplorateur;
struct ModelesExplorateur;
class HoteExplorateur;

// The two other views of the explorer's files, each a list laid over the
// file list or tree it stands in for:
//  - the comparison (RecDelta(0): the local files the listed server folder
//    lacks, with every server name beside them; RecDelta(1): the server
//    files the local folder lacks, with every local name beside them),
//    names matching only when equal case included, read from the lists as
//    they show (nothing asks the server);
//  - the sorted view (Vert(0): newest first; Vert(1): largest first).
// A second click on an image of the view that shows closes it; opening one
// view closes the other. The counts under the panes and the toolbar images
// follow the view.
class VuesFichiers {
public:
    VuesFichiers(HoteExplorateur& hote, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);

    void RecDelta_Click(int index);
    void Vert_Click(int index);
    // The comparison view last chosen built again after a change of files
    // (the local one when none was chosen yet).
    void refaitComparaison();
    // A press on a name of the sorted list: its size in the tooltip label
    // and the line "<name> : <size> (Version du <date> <time>)" in the log;
    // nothing without a current name.
    void appuiListe3();

    // The names of `noms` that `autres` lacks (equal case included), in
    // their order.
    static QStringList absents(const QStringList& noms, const QStringList& autres);

    // A sort key and the file it belongs to.
    struct Entree {
        qint64 cle = 0;
        QString nom;
    };
    // Sorts by ascending key, in n log n, leaving equal keys in the order
    // that the exchanges of a selection sort give them (at each position,
    // the first smallest key from there on is exchanged with it).
    static void TriSelection(QList<Entree>& entrees);

private:
    HoteExplorateur& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
    // The comparison view chosen last (0: local files missing on the site,
    // 1: site files missing locally).
    int ListeCliquee = 0;
};
