#include "ListageSite.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "RemplissageArbres.h"
#include "Sablier.h"
#include "ftp1.h"

#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>

ListageSite::ListageSite(ftp1& fenetre)
    : f(fenetre)
{
}

DictionnaireOrdonne ListageSite::entrees(const QString& dossier, const QList<EntreeFTP>& liste)
{
    DictionnaireOrdonne d;
    for (const EntreeFTP& e : liste) {
        if (e.dossier) {
            if (!e.nom.startsWith(u'.'))
                d.ajouter(u'?' + dossier + e.nom + u'/', e.nom);
        } else {
            d.ajouter(dossier + e.nom, e.nom);
        }
    }
    return d;
}

void ListageSite::charger(const QString& chemin, std::function<void()> apres)
{
    if (m_enCours) {
        if (apres)
            apres();
        return;
    }
    m_enCours = true;
    if (!m_remplissage) {
        m_remplissage = new RemplissageArbres(*f.m_arbres, &f);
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
    auto r = std::make_shared<Remplissage>();
    r->tache = f.tache();
    r->chemin = chemin;
    r->apres = std::move(apres);
    f.m_trvSiteFil->hide();

    auto connexion = std::make_shared<QMetaObject::Connection>();
    *connexion = QObject::connect(m_remplissage, &RemplissageArbres::fini, &f, [this, r, connexion] {
        QObject::disconnect(*connexion);
        f.m_LabNB[1]->setText(QString::number(f.m_arbres->nombreFichiers()) + QStringLiteral(" fichiers."));
        f.m_arbres->selectionner(r->chemin);
        f.m_trvSiteFil->show();
        r->sablier.liberer();
        const EtatFTP& etat = EtatFTP::programme();
        f.m_fraSite->setTitle(QStringLiteral("Site: ") + etat.sServeur + QStringLiteral(" (") + etat.sUtilisateur +
                              u')');
        m_enCours = false;
        if (r->apres)
            r->apres();
    });
    f.m_echanges->lister(chemin, [this, r](const EchangesExplorateur::Resultat& resultat) {
        m_remplissage->demarrer(r->chemin, EtatFTP::programme().sServeur,
                                resultat.reussi ? std::optional(resultat.entrees) : std::nullopt);
        if (f.fermetureDemandee())
            m_remplissage->arreter();
    });
}
