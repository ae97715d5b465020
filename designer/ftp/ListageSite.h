#pragma once
#include "DictionnaireOrdonne.h"
#include "ListeFTP.h"

#include <QList>
#include <QString>
#include <functional>

class FenetreOccupee;
class RemplissageArbres;
struct ControlesExplorateur;
struct ModelesExplorateur;

// The listing of a server folder into the FTP explorer's site trees. The
// file tree stays hidden and the pointer shows the hourglass from the
// request until the trees are filled; the trees are filled off the window's
// thread and then by lots (RemplissageArbres), so that the window keeps
// answering a long listing. A folder that cannot be listed leaves the trees with its path
// only. One listing at a time: one asked for while another runs is refused.
// A close of the window stops the filling; the path is selected all the same.
class ListageSite {
public:
    // `fenetre` is the explorer, busy while a listing runs.
    ListageSite(FenetreOccupee& fenetre, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);

    // Lists `chemin` ("/", "/a/b/"), then runs `apres` (at once when refused).
    void charger(const QString& chemin, std::function<void()> apres = {});
    // The same after a change on the server (a transfer, a command): the
    // folder tree keeps every folder it shows, the listed folder's
    // subfolders as the server now has them.
    void actualiser(const QString& chemin, std::function<void()> apres = {});
    bool enCours() const { return m_enCours; }
    // The file tree shown again, unless a listing is filling it (it shows
    // once filled).
    void montreFichiers();

    // The entries of a listing of `dossier` as the trees take them: a
    // subfolder as "?" + dossier + name + "/", in the server's order, then
    // the files as dossier + name, sorted by name without regard to case as
    // the local file list sorts them; the item is the name. Folders whose
    // name begins with "." are left out.
    static DictionnaireOrdonne entrees(const QString& dossier, const QList<EntreeFTP>& liste);

private:
    void lister(const QString& chemin, std::function<void()> apres, bool garder);

    FenetreOccupee& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
    bool m_enCours = false;
    RemplissageArbres* m_remplissage = nullptr;
};
