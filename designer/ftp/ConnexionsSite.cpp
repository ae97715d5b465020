#include "ConnexionsSite.h"
#include "EchangesExplorateur.h"
#include "EtatFTP.h"
#include "LignesJournal.h"
#include "Sablier.h"
#include "ftp1.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

const QString ConnexionsSite::deconnecte = QStringLiteral("Statut : Déconnecté");

namespace {
const EtatFTP& etat()
{
    return EtatFTP::programme();
}
}

bool ConnexionsSite::optionLue(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool nombre = false;
    const double v = t.toDouble(&nombre);
    return nombre ? v != 0 : true;
}

ConnexionsSite::ConnexionsSite(ftp1& fenetre)
    : f(fenetre)
{
}

void ConnexionsSite::connecter(std::function<void(bool)> suite)
{
    auto sablier = std::make_shared<Sablier>();
    f.m_echanges->connecter(
        [this, sablier, tache = f.tache(), suite = std::move(suite)](const EchangesExplorateur::Resultat& r) {
            sablier->liberer();
            m_raison = r.reussi ? QString() : r.erreur;
            suite(r.reussi);
        });
}

void ConnexionsSite::reussie(const QString& ligne, const QString& dossier, std::function<void()> apres)
{
    f.EcritJournal(ligne, QStringLiteral("BF"));
    f.m_panneauEtat->setText(QStringLiteral("Statut : Connecté à ") + etat().sServeur);
    f.ChargeSite(dossier, [this, apres = std::move(apres)] {
        f.m_Command1->setText(QStringLiteral("Changer Site"));
        if (apres)
            apres();
    });
}

void ConnexionsSite::echouee(bool pasDeSite)
{
    f.m_panneauEtat->setText(deconnecte);
    f.EcritJournal(LignesJournal::connexionEchouee(etat().sServeur), QStringLiteral("Ro"));
    if (pasDeSite)
        f.m_fraSite->setTitle(QStringLiteral("Pas de site"));
}

void ConnexionsSite::automatique(const QString& dossier, std::function<void()> apres)
{
    connecter([this, dossier, apres = std::move(apres)](bool reussi) {
        if (reussi) {
            reussie(LignesJournal::connecte(etat().sServeur, etat().sUtilisateur), dossier, apres);
            return;
        }
        echouee(false);
        apres();
    });
}

void ConnexionsSite::parDialogue(std::function<void()> apres)
{
    const FenetreOccupee::Tache tache = f.tache();
    if (f.afficheConnexion)
        f.afficheConnexion();
    auto fin = [this, tache, apres = std::move(apres)] {
        f.m_sablierConnexion.reset();
        if (apres)
            apres();
    };
    if (etat().sServeur.isEmpty() || f.fermetureDemandee()) {
        fin();
        return;
    }
    connecter([this, fin](bool reussi) {
        if (reussi) {
            reussie(LignesJournal::connecte(etat().sServeur, etat().sUtilisateur), QStringLiteral("/"), fin);
            return;
        }
        echouee(true);
        // What was typed in the dialog: say what went wrong with it.
        if (!m_raison.isEmpty())
            f.journal(m_raison, QStringLiteral("Ro"));
        fin();
    });
}

void ConnexionsSite::reconnecter(const QString& dossier)
{
    if (etat().sServeur.isEmpty())
        return;
    connecter([this, dossier](bool reussi) {
        if (reussi)
            reussie(LignesJournal::reconnecte(etat().sServeur, etat().sUtilisateur), dossier, {});
        else
            echouee(true);
    });
}
