#pragma once
#include "DictionnaireOrdonne.h"
#include "ListeFTP.h"

#include <QList>
#include <QString>
#include <functional>

class RemplissageArbres;
class ftp1;

// The listing of a server folder into the FTP explorer's site trees. The
// file tree stays hidden and the pointer shows the hourglass from the
// request until the trees are filled; the trees are filled off the window's
// thread and then by lots (RemplissageArbres), so that the window keeps
// answering a long listing. A folder that cannot be listed leaves the trees with its path
// only. One listing at a time: one asked for while another runs is refused.
// A close of the window stops the filling; the path is selected all the same.
class ListageSite {
public:
    explicit ListageSite(ftp1& fenetre);

    // Lists `chemin` ("/", "/a/b/"), then runs `apres` (at once when refused).
    void charger(const QString& chemin, std::function<void()> apres = {});
    bool enCours() const { return m_enCours; }

    // The entries of a listing of `dossier` as the trees take them, in the
    // server's order: a subfolder as "?" + dossier + name + "/", a file as
    // dossier + name, the item being the name. Folders whose name begins
    // with "." are left out.
    static DictionnaireOrdonne entrees(const QString& dossier, const QList<EntreeFTP>& liste);

private:
    ftp1& f;
    bool m_enCours = false;
    RemplissageArbres* m_remplissage = nullptr;
};
