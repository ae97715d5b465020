/*
 * Fetches, checks and starts the installer as a chain of asynchronous steps. demarrer makes an
 * owner-only temporary folder and starts two downloads. Each result reaches telecharge, which
 * counts them down; once both have arrived, it checks the files and the keyring and starts
 * VerificationSignature. Its termine signal reaches verifie, which launches the installer only on
 * Valide, keeps the folder and emits lance. m_etape gates every callback, so a result that comes
 * in another step is dropped. echouer is the single failure exit: it drops the exchanges and the
 * folder and emits echec.
 */
#include "InstalleurMisesAJour.h"
#include "ApplicationConcepteur.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "EchangesServeur.h"
#include "Lanceur.h"
#include "ReglagesRegistre.h"
#include "ServeurVuzaz.h"
#include "TemporairePrive.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {
// Appended to every failure message that comes after the installer may have been received, telling
// the author it was deleted unrun.
const QString supprime = QStringLiteral(" : il a été supprimé sans être lancé.");
}

InstalleurMisesAJour::InstalleurMisesAJour(QObject* parent)
    : QObject(parent)
{
    connect(&m_verification, &VerificationSignature::termine, this, &InstalleurMisesAJour::verifie);
}

InstalleurMisesAJour::~InstalleurMisesAJour() = default;

QString InstalleurMisesAJour::trousseau()
{
    return ReglagesRegistre::courant().LitReglage(ApplicationConcepteur::nom(), QStringLiteral("Chemin"),
                                                  QStringLiteral("TrousseauMisesAJour"),
                                                  DossierProgramme::fichier(QStringLiteral("MisesAJour.gpg")));
}

void InstalleurMisesAJour::demarrer(const QString& site, const QString& trousseau)
{
    // A second call during an installation is ignored.
    if (enCours())
        return;
    m_trousseau = trousseau;
    const QString prive = TemporairePrive::dossier(ApplicationConcepteur::nom());
    m_dossier = std::make_unique<QTemporaryDir>(prive + QStringLiteral("/installation-XXXXXX"));
    // An empty private folder is refused whatever the template produced.
    if (prive.isEmpty() || !m_dossier->isValid()) {
        m_etape = Etape::Telechargement;
        echouer(QStringLiteral("Le programme d'installation n'a pas de dossier où être reçu."));
        return;
    }
    // Only the owner may read, write or enter the folder that receives the installer.
    QFile::setPermissions(m_dossier->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_installeur = m_dossier->filePath(QStringLiteral("Diapolaris.exe"));
    m_signature = m_dossier->filePath(QStringLiteral("Diapolaris.exe.sig"));
    // The flags are reset for this run, since a previous run may have set them.
    m_installeurRecu = m_signatureRecue = false;
    m_etape = Etape::Telechargement;
    m_echanges = std::make_unique<EchangesServeur>(ApplicationConcepteur::nom());
    connect(m_echanges.get(), &EchangesServeur::termine, this,
            [this](const EchangesServeur::Resultat& r) { telecharge(r.numero, r.reussi); });
    Telechargement::Options options;
    options.protocoles = "http,https";
    // Two results are awaited, one per download, and telecharge counts them down.
    m_attendus = 2;
    m_numeroInstalleur = m_echanges->telecharger(ServeurVuzaz::adresseInstalleur(site), options, m_installeur);
    Telechargement::Options signature = options;
    // The signature download keeps the same protocols but is capped at 64 KiB.
    signature.tailleMax = 64 * 1024;
    m_numeroSignature = m_echanges->telecharger(ServeurVuzaz::adresseSignatureInstalleur(site), signature, m_signature);
}

void InstalleurMisesAJour::telecharge(int numero, bool reussi)
{
    if (m_etape != Etape::Telechargement)
        return;
    // A result whose number matches neither download is ignored without counting.
    if (numero == m_numeroInstalleur)
        m_installeurRecu = reussi && QFileInfo(m_installeur).isFile();
    else if (numero == m_numeroSignature)
        m_signatureRecue = reussi && QFileInfo(m_signature).isFile();
    else
        return;
    // Arrival order does not matter. For example, if the installer comes first, the count drops to
    // 1 and returns; the signature then brings it to 0 and the checks run.
    if (--m_attendus > 0)
        return;
    if (!m_installeurRecu) {
        echouer(QStringLiteral("Le programme d'installation n'a pas pu être récupéré sur le serveur."));
        return;
    }
    if (!m_signatureRecue) {
        echouer(QStringLiteral("La signature du programme d'installation n'a pas pu être récupérée sur le serveur")
                + supprime);
        return;
    }
    const QString natif = versNatif(m_trousseau);
    if (natif.isEmpty() || !QFileInfo(natif).isFile()) {
        echouer(QStringLiteral("Le trousseau des clés des mises à jour (") + m_trousseau
                + QStringLiteral(") est introuvable, la signature du programme d'installation ne peut être vérifiée")
                + supprime);
        return;
    }
    // The step changes before the check starts, so that verifie accepts its result.
    m_etape = Etape::Verification;
    m_verification.verifier(m_installeur, m_signature, natif);
}

void InstalleurMisesAJour::verifie(VerificationSignature::Resultat resultat)
{
    if (m_etape != Etape::Verification)
        return;
    if (resultat == VerificationSignature::Resultat::Invalide) {
        echouer(QStringLiteral("La signature du programme d'installation n'est pas valide") + supprime);
        return;
    }
    // Any result other than Valide or Invalide means gpgv could not decide, and gets its own
    // message.
    if (resultat != VerificationSignature::Resultat::Valide) {
        echouer(QStringLiteral("La signature du programme d'installation n'a pas pu être vérifiée (gpgv)") + supprime);
        return;
    }
    // The installer becomes executable only after its signature is accepted.
    QFile::setPermissions(m_installeur, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!Lanceur::courant().demarrer(m_installeur, {}, m_dossier->path())) {
        echouer(QStringLiteral("Le programme d'installation n'a pas pu être lancé") + supprime);
        return;
    }
    // The installer runs from its folder, which stays.
    m_dossier->setAutoRemove(false);
    // Releasing the object after setAutoRemove(false) leaves the folder on disk.
    m_dossier.reset();
    lacherEchanges();
    m_etape = Etape::Aucune;
    Q_EMIT lance();
}

void InstalleurMisesAJour::lacherEchanges()
{
    // Possibly from inside its own signal: deleted once back in the event loop.
    if (m_echanges)
        m_echanges.release()->deleteLater();
}

void InstalleurMisesAJour::echouer(const QString& message)
{
    lacherEchanges();
    // The folder goes with all it holds.
    m_dossier.reset();
    m_etape = Etape::Aucune;
    Q_EMIT echec(message);
}
