#pragma once
#include "DictionnaireOrdonne.h"
#include "ListeFTP.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

class ArbresSite;

// Fills the explorer's site trees (ArbresSite) from one listing without
// holding the window, however long the listing: the listing becomes the
// trees' entries (ListageSite::entrees) on a worker thread, then the trees
// are emptied, the listed folder's path built, and the entries go in by
// lots, each turn of the event loop adding for a few milliseconds at most.
// The trees end exactly as adding the entries one by one, in the listing's
// order, left them. A fill that keeps the folder tree (`garder`) empties
// only the file tree: the folder tree keeps every node, gains the missing
// ones, and the listed folder's subfolders end as the listing has them (all
// kept when the folder could not be listed or the fill was stopped). One fill at a time: a new one drops the one under
// way. arreter() ends a fill before its next lot. `fini` comes once per fill, from the event loop, when it ended or was
// stopped (not when dropped or when this object is destroyed). The trees must outlive this object.
class RemplissageArbres : public QObject {
    Q_OBJECT
public:
    explicit RemplissageArbres(ArbresSite& arbres, QObject* parent = nullptr);

    // `liste`: the entries of `chemin`, none when it could not be listed
    // (the trees then hold its path only); `hote` names the root node.
    void demarrer(const QString& chemin, const QString& hote, const std::optional<QList<EntreeFTP>>& liste,
                  bool garder = false);
    void arreter();
    bool enCours() const { return m_enCours; }

    // The longest a turn of the event loop adds entries (milliseconds).
    static constexpr int tourMaxMs = 8;
    // At most this many entries a turn as well (0: no limit but the time);
    // tests that act in the middle of a fill set it low.
    static qsizetype& entreesParTourMax();

Q_SIGNALS:
    void fini();

private:
    void commencer(const QString& chemin, const QString& hote, const DictionnaireOrdonne& entrees);
    void lot();
    void finir();

    ArbresSite& m_arbres;
    bool m_enCours = false;
    bool m_arret = false;
    bool m_garder = false;
    bool m_liste = false;
    int m_generation = 0;
    DictionnaireOrdonne m_entrees;
    qsizetype m_suivant = 0;
};
