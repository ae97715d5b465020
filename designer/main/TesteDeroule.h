#pragma once
#include "Dialogues.h"
#include "HoteTestDeroule.h"

#include <QObject>
#include <QString>

class TacheFond;

// The course test ("Test"): walks every line of the open course through its
// ordinary display, tells each line's kind by the shared classifier
// (EntreeDeroule::genreEcrit), checks the file the line names, counts the
// lines per kind, the faulty lines and the lines without a text row, and
// ends with one report box "Résultat".
// - It writes nothing and changes nothing in the course. Programs (and
//   dotted names found nowhere) are started through the launcher, never a
//   shell, to see whether they start; they keep running.
// - Only files on mapped drives are looked at: a relative name, a native
//   path or a name with wildcards is never found as written.
// - The walk is a job of TacheFond, one line per turn of the event loop:
//   the window shows each line and keeps answering between two lines. A
//   line the course no longer holds when its turn comes is passed over.
// - It refuses to start again while it runs (a beep). `annuler` (the window
//   closed) ends the walk before its next line, without a report; so does
//   the object's destruction.
class TesteDeroule : public QObject {
    Q_OBJECT
public:
    // The counts of one run.
    struct Bilan {
        int ErrTrouvee = 0; // faulty-line records
        int ErrBD = 0;      // lines whose text query found no row
        QString Xtx;        // the faulty lines, each after " / " (trimmed at the end of a run)
        int programmes = 0, exercices = 0, renvois = 0, photos = 0, films = 0, vues = 0, divers = 0;
        int total() const { return programmes + exercices + renvois + photos + films + vues + divers; }
    };
    struct Rapport {
        QString texte;
        Dialogues::Icone icone = Dialogues::Icone::Information;
    };

    explicit TesteDeroule(HoteTestDeroule& hote, QObject* parent = nullptr);

    // Starts the walk, which ends with its report (`termine(false)`). False
    // when it does not start: a walk runs already (a beep), or the course is
    // empty (the message that asks for one).
    bool tester();
    // Ends the walk under way before its next line, with no report.
    void annuler();
    bool enCours() const;
    const Bilan& bilan() const { return m_bilan; }

    // The report box's text and icon for the counts of a run.
    static Rapport rapport(const Bilan& bilan);
    // True when the Windows path names a file on a mapped drive whose length
    // is above 0; false in every other case.
    static bool FichierPresent(const QString& chemin);

Q_SIGNALS:
    // The walk is over: its report shown, or cancelled before it.
    void termine(bool annule);

private:
    // FichierPresent, and a line recorded as faulty when the file's length
    // cannot be read at all (missing file, bad name, unmapped drive).
    bool VerifieFichier(const QString& chemin, const QString& ligne);
    void enregistre(const QString& ligne);
    // What the display of a line counts: a missing text row, and a failure
    // of a line whose display is expected to show a picture.
    void compteAffichage(const QString& ligne, const HoteTestDeroule::Echecs& echecs);
    // One line: displayed, classified, checked and counted.
    void testerLigne(int index);
    // The end of the walk: the report, unless cancelled.
    void finir(bool annule);

    HoteTestDeroule& m_hote;
    Bilan m_bilan;
    TacheFond* m_tache;
};
