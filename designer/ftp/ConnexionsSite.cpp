/*
 * Runs the explorer's logins through the exchange worker and reports them in the log, the status
 * panel and the site pane. connecter is the one path to the server: it holds an hourglass and the
 * window's task until the answer, and keeps the failure reason for echouee. reussie lists a folder
 * before the next step runs, and echouee writes the refusal. automatique, parDialogue and
 * reconnecter differ in the folder listed, in whether a refusal marks the site pane, and in what
 * follows.
 */
#include "ConnexionsSite.h"
#include "EchangesExplorateur.h"
#include "ListageSite.h"
#include "EtatFTP.h"
#include "LignesJournal.h"
#include "Sablier.h"
#include "ControlesExplorateur.h"
#include "FenetreOccupee.h"
#include "HoteExplorateur.h"
#include "ModelesExplorateur.h"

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

// "False" in any case gives false, a number gives whether it is nonzero, anything else true: " 0 "
// gives false, while "-1", "True" and "" give true.
bool ConnexionsSite::optionLue(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool nombre = false;
    const double v = t.toDouble(&nombre);
    return nombre ? v != 0 : true;
}

ConnexionsSite::ConnexionsSite(HoteExplorateur& hote, const ControlesExplorateur& controles,
                               const ModelesExplorateur& modeles)
    : f(hote)
    , c(controles)
    , m(modeles)
{
}

ConnexionsSite::~ConnexionsSite() = default;

void ConnexionsSite::sablier()
{
    // Made once; a second call keeps the same hourglass until parDialogue resets it.
    if (!m_sablier)
        m_sablier = std::make_unique<Sablier>();
}

void ConnexionsSite::connecter(std::function<void(bool)> suite)
{
    auto sablier = std::make_shared<Sablier>();
    m.echanges->connecter(
        [this, sablier, tache = f.fenetre().tache(), suite = std::move(suite)](const EchangesExplorateur::Resultat& r) {
            sablier->liberer();
            // Cleared on success, so an earlier reason is never shown for a later failure.
            m_raison = r.reussi ? QString() : r.erreur;
            suite(r.reussi);
        });
}

void ConnexionsSite::reussie(const QString& ligne, const QString& dossier, std::function<void()> apres)
{
    f.EcritJournal(ligne, QStringLiteral("BF"));
    c.panneauEtat->setText(QStringLiteral("Statut : Connecté à ") + etat().sServeur);
    // The button's text changes and apres runs only after the listing has finished.
    m.listage->charger(dossier, [this, apres = std::move(apres)] {
        c.Command1->setText(QStringLiteral("Changer Site"));
        if (apres)
            apres();
    });
}

void ConnexionsSite::echouee(bool pasDeSite)
{
    c.panneauEtat->setText(deconnecte);
    f.EcritJournal(LignesJournal::connexionEchouee(etat().sServeur), QStringLiteral("Ro"));
    // Then why, in French, the library's own words after it.
    if (!m_raison.isEmpty())
        f.journal(m_raison, QStringLiteral("Ro"));
    if (pasDeSite)
        c.fraSite->setTitle(QStringLiteral("Pas de site"));
}

void ConnexionsSite::automatique(const QString& dossier, std::function<void()> apres)
{
    connecter([this, dossier, apres = std::move(apres)](bool reussi) {
        if (reussi) {
            reussie(LignesJournal::connecte(etat().sServeur, etat().sUtilisateur), dossier, apres);
            return;
        }
        // The site pane keeps its title here; apres still runs after the failure lines.
        echouee(false);
        apres();
    });
}

void ConnexionsSite::parDialogue(std::function<void()> apres)
{
    // Held by fin, so the window stays busy through the dialog and the connection.
    const FenetreOccupee::Tache tache = f.fenetre().tache();
    if (m_afficheConnexion)
        m_afficheConnexion();
    auto fin = [this, tache, apres = std::move(apres)] {
        m_sablier.reset();
        if (apres)
            apres();
    };
    // An empty host after the dialog, or a close, ends without a connection attempt while still
    // releasing the hourglass and calling apres.
    if (etat().sServeur.isEmpty() || f.fenetre().fermetureDemandee()) {
        fin();
        return;
    }
    connecter([this, fin](bool reussi) {
        if (reussi) {
            reussie(LignesJournal::connecte(etat().sServeur, etat().sUtilisateur), QStringLiteral("/"), fin);
            return;
        }
        echouee(true);
        fin();
    });
}

void ConnexionsSite::reconnecter(const QString& dossier)
{
    // Without a host nothing is tried and nothing is written.
    if (etat().sServeur.isEmpty())
        return;
    connecter([this, dossier](bool reussi) {
        if (reussi)
            reussie(LignesJournal::reconnecte(etat().sServeur, etat().sUtilisateur), dossier, {});
        else
            echouee(true);
    });
}
