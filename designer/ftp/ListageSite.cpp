/*
 * Lists a server folder through the worker (echanges) and hands the result to one
 * RemplissageArbres, which fills the trees by lots. When the filler signals fini, the handler sets
 * the file count, selects the path, shows the file tree, releases the hourglass, sets the site
 * frame's title and then runs the caller's continuation. m_enCours covers the whole course, from
 * the request to fini, so a second request made meanwhile only runs its continuation. The filler
 * is made on first use with the window as its parent and is reused by every later listing.
 */
#include "ListageSite.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "FichiersDossier.h"
#include "RemplissageArbres.h"
#include "Sablier.h"
#include "ControlesExplorateur.h"
#include "FenetreOccupee.h"
#include "ModelesExplorateur.h"
#include "ArbresSite.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>
#include <algorithm>

ListageSite::ListageSite(FenetreOccupee& fenetre, const ControlesExplorateur& controles,
                         const ModelesExplorateur& modeles)
    : f(fenetre)
    , c(controles)
    , m(modeles)
{
}

void ListageSite::montreFichiers()
{
    // While a fill runs, the file tree stays hidden; the fini handler shows it.
    if (!m_enCours)
        c.trvSiteFil->show();
}

DictionnaireOrdonne ListageSite::entrees(const QString& dossier, const QList<EntreeFTP>& liste)
{
    DictionnaireOrdonne d;
    struct Fichier {
        QString cle;
        QString nom;
    };
    QList<Fichier> fichiers;
    for (const EntreeFTP& e : liste) {
        // Folders keep the server's order; "." and "..", and every other name starting with a dot,
        // are dropped.
        if (e.dossier) {
            if (!e.nom.startsWith(u'.'))
                d.ajouter(u'?' + dossier + e.nom + u'/', e.nom);
        } else {
            fichiers.append({FichiersDossier::sansCasse(e.nom, false), e.nom});
        }
    }
    // Names equal without regard to case in the order of their code units.
    std::sort(fichiers.begin(), fichiers.end(),
              [](const Fichier& a, const Fichier& b) { return a.cle != b.cle ? a.cle < b.cle : a.nom < b.nom; });
    for (const Fichier& fichier : std::as_const(fichiers))
        d.ajouter(dossier + fichier.nom, fichier.nom);
    return d;
}

void ListageSite::charger(const QString& chemin, std::function<void()> apres)
{
    lister(chemin, std::move(apres), false);
}

void ListageSite::actualiser(const QString& chemin, std::function<void()> apres)
{
    lister(chemin, std::move(apres), true);
}

void ListageSite::lister(const QString& chemin, std::function<void()> apres, bool garder)
{
    // A refused request still runs its continuation, so the caller's chain of steps does not
    // stall.
    if (m_enCours) {
        if (apres)
            apres();
        return;
    }
    m_enCours = true;
    if (!m_remplissage) {
        m_remplissage = new RemplissageArbres(*m.arbres, &f);
        // A close of the window stops the filling (the rest would not be seen).
        QObject::connect(&f, &FenetreOccupee::arretDemande, m_remplissage, &RemplissageArbres::arreter);
    }

    // What the listing holds until the trees are filled.
    struct Remplissage {
        FenetreOccupee::Tache tache;
        Sablier sablier;
        QString chemin;
        std::function<void()> apres;
    };
    // Held in a shared_ptr because both lambdas outlive this call; the window's task and the
    // hourglass stay held for as long as this object lives.
    auto r = std::make_shared<Remplissage>();
    r->tache = f.tache();
    r->chemin = chemin;
    r->apres = std::move(apres);
    c.trvSiteFil->hide();

    // The connection sits in a shared_ptr so the handler can disconnect itself: it runs once for
    // this listing and ignores the fini of any later one.
    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(m_remplissage, &RemplissageArbres::fini, &f, [this, r, connexion] {
        QObject::disconnect(*connexion);
        c.LabNB[1]->setText(QString::number(m.arbres->nombreFichiers()) + QStringLiteral(" fichiers."));
        m.arbres->selectionner(r->chemin);
        c.trvSiteFil->show();
        r->sablier.liberer();
        const EtatFTP& etat = EtatFTP::programme();
        c.fraSite->setTitle(QStringLiteral("Site: ") + etat.sServeur + QStringLiteral(" (") + etat.sUtilisateur + u')');
        m_enCours = false;
        if (r->apres)
            r->apres();
    });
    // A failed listing passes no entries, so the trees hold the path only. If a close was asked in
    // the meantime, the fill is stopped at once; fini still comes and the path is still selected.
    m.echanges->lister(chemin, [this, r, garder](const EchangesExplorateur::Resultat& resultat) {
        m_remplissage->demarrer(r->chemin, EtatFTP::programme().sServeur,
                                resultat.reussi ? std::optional(resultat.entrees) : std::nullopt, garder);
        if (f.fermetureDemandee())
            m_remplissage->arreter();
    });
}
