#include "ListageSite.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "Sablier.h"
#include "ftp1.h"

#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Entries added to the trees at each turn of the event loop.
constexpr qsizetype parTour = 10;
}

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

    // What the filling carries from one turn of the event loop to the next.
    struct Remplissage {
        FenetreOccupee::Tache tache;
        Sablier sablier;
        QString chemin;
        DictionnaireOrdonne liste;
        qsizetype suivant = 0;
        std::function<void()> apres;
    };
    auto r = std::make_shared<Remplissage>();
    r->tache = f.tache();
    r->chemin = chemin;
    r->apres = std::move(apres);
    f.m_trvSiteFil->hide();

    auto finir = [this](const std::shared_ptr<Remplissage>& r) {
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
    };
    // A few entries, then back to the event loop until all are in; a close
    // of the window stops here (the rest would not be seen).
    auto remplir = std::make_shared<std::function<void(std::shared_ptr<Remplissage>)>>();
    *remplir = [this, finir, remplirFaible = std::weak_ptr(remplir)](const std::shared_ptr<Remplissage>& r) {
        const auto& paires = r->liste.paires();
        const qsizetype fin = std::min(paires.size(), r->suivant + parTour);
        for (; r->suivant < fin; ++r->suivant)
            f.m_arbres->ajouter(paires.at(r->suivant).first, paires.at(r->suivant).second);
        if (r->suivant >= paires.size() || f.fermetureDemandee()) {
            finir(r);
            return;
        }
        if (const auto suite = remplirFaible.lock())
            QTimer::singleShot(0, &f, [suite, r] { (*suite)(r); });
    };
    f.m_echanges->lister(chemin, [this, r, remplir](const EchangesExplorateur::Resultat& resultat) {
        if (resultat.reussi)
            r->liste = entrees(r->chemin, resultat.entrees);
        f.m_arbres->vider();
        f.m_arbres->construireChemin(r->chemin, EtatFTP::programme().sServeur);
        (*remplir)(r);
    });
}
