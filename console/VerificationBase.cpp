/*
 * Runs one database check as a chain of asynchronous steps. verifier opens the server session and
 * queues the download of the server's copy into a private temporary file. resultatEchange takes
 * the connection result, then the matching download result, compares the stamps and asks the
 * trainer. attendreLiberation polls until the local file is free, and remplacer swaps the copy in.
 * A non-null m_echanges marks a check as running, and terminer is the single exit that removes the
 * copy, drops the exchanges and calls fin.
 */
#include "VerificationBase.h"
#include "BaseTexte.h"
#include "CompteServeurConsole.h"
#include "Dialogues.h"
#include "EntretienBase.h"
#include "ErreurBase.h"
#include "ServeurVuzaz.h"
#include "TamponMAJ.h"
#include "TemporairePrive.h"
#include "VerrouBase.h"

#include <QFile>
#include <QTimer>
#include <QWidget>

namespace {
const QString miseAJour = QStringLiteral("Mise à jour");
// How many times the trainer is asked to close the program that holds the
// base before the replacement is given up.
constexpr int demandesFermeture = 3;
// How long the console's own connections get to close: 100 looks, 20 ms apart.
constexpr int essaisLiberation = 100, pasLiberationMs = 20;
}

VerificationBase::VerificationBase(QWidget* fenetre) : QObject(nullptr), m_fenetre(fenetre) {}

VerificationBase::~VerificationBase()
{
    // The exchanges are destroyed first; then a copy left by a check still running is removed.
    m_echanges.reset();
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
}

bool VerificationBase::serveurPlusRecent(const std::optional<QDateTime>& serveur,
                                         const std::optional<QDateTime>& local)
{
    // Worked cases: (none, t) gives false, (t, none) gives true, and (none, none) gives false.
    // With (t1, t2), the result is true only when t1 is strictly later, so equal stamps mean up to
    // date.
    if (!serveur)
        return false;
    return !local || *serveur > *local;
}

std::optional<QDateTime> VerificationBase::tampon(const QString& chemin)
{
    BaseTexte base;
    // A file that does not open, or has no stamp text, gives none.
    if (!base.ouvrir(chemin, BaseTexte::Acces::LectureSeule))
        return std::nullopt;
    const std::optional<QString> t = base.LitMAJ();
    return t ? LitTamponMAJ(*t) : std::nullopt;
}

bool VerificationBase::verifier(const QString& nomBase, const QString& appNom, Rappels rappels)
{
    // A second call is refused from one verifier until its terminer.
    if (occupe())
        return false;
    m_rappels = std::move(rappels);
    m_nomBase = nomBase;
    // nom is a copy because lire may replace it with the stored or asked player name, which then
    // forms the server path.
    QString nom = appNom;
    const EchangesServeur::Compte compte = CompteServeurConsole::lire(nom, m_fenetre);
    // A fresh temporary file is made for each check; terminer or the destructor removes it.
    m_copie = TemporairePrive::nouveauFichier(QStringLiteral("Instructeur"), QStringLiteral("BaseTMP"));
    m_echanges = std::make_unique<EchangesServeur>(compte, QStringLiteral("Instructeur"));
    connect(m_echanges.get(), &EchangesServeur::termine, this, &VerificationBase::resultatEchange);
    // m_connexion is set before connecting so that the first Connexion result is read as the
    // session's outcome. The download's request number goes to m_attendu so that only its result
    // is acted on.
    m_connexion = true;
    m_echanges->connecter();
    // The last 11 characters of the local path name the server's copy.
    m_attendu = m_echanges->recevoir(ServeurVuzaz::cheminBase(nom, nomBase), m_copie);
    return true;
}

void VerificationBase::resultatEchange(const EchangesServeur::Resultat& r)
{
    // A result arriving after terminer has dropped the exchanges is ignored.
    if (!occupe())
        return;
    // A failed connection cancels the queued download and ends the check. A successful one only
    // waits for the download.
    if (m_connexion && r.genre == EchangesServeur::Genre::Connexion) {
        m_connexion = false;
        if (!r.reussi) {
            m_rappels.resultat(QStringLiteral("Impossible de se connecter"));
            m_echanges->annulerTout();
            terminer();
        }
        return;
    }
    // Results of other requests are not this check's download.
    if (r.numero != m_attendu)
        return;
    // Failure covers a failed download, a missing copy, or BaseTexte::examiner reporting a problem
    // with the copy.
    if (!r.reussi || m_copie.isEmpty() || BaseTexte::examiner(m_copie)) {
        m_rappels.resultat(QStringLiteral("Récupération du fichier sur serveur Impossible"));
        terminer();
        return;
    }
    const std::optional<QDateTime> serveur = tampon(m_copie);
    const std::optional<QDateTime> local = tampon(m_nomBase);
    // The local base is kept when the server's stamp is not strictly later, including when it
    // cannot be read.
    if (!serveurPlusRecent(serveur, local)) {
        m_rappels.resultat(QStringLiteral("Base de donnée à jour !"));
        terminer();
        return;
    }
    // The question lets events in: the exchange counts as running until
    // the end, so that no second check starts meanwhile.
    if (Dialogues::courant().message(m_fenetre,
                                     QStringLiteral("Votre base de donnée locale n'est pas à jour, voulez vous "
                                                    "charger la base de donnée sur le serveur ?"),
                                     miseAJour, Dialogues::Icone::Question, Dialogues::Boutons::OuiNon)
        != Dialogues::Reponse::Oui) {
        terminer();
        return;
    }
    // The data control closes the base first, and the wait starts counting from zero.
    m_rappels.fermerBase();
    m_essaisLiberation = 0;
    attendreLiberation();
}

void VerificationBase::attendreLiberation()
{
    // The console's own reading connections close as their reads end: a
    // short bounded wait for them, a look every 20 ms with the window going
    // on meanwhile, before another program is suspected.
    if (m_essaisLiberation < essaisLiberation && VerrouBase::baseEnUsage(BaseTexte::natif(m_nomBase))) {
        // At most 100 looks, 20 ms apart, for about 2 s. After that, replacement is tried anyway,
        // and remplacer deals with a base still held.
        ++m_essaisLiberation;
        QTimer::singleShot(pasLiberationMs, this, &VerificationBase::attendreLiberation);
        return;
    }
    // terminer runs right after remplacer, so fin comes after rouvrirBase.
    remplacer();
    terminer();
}

void VerificationBase::remplacer()
{
    const QString natif = BaseTexte::natif(m_nomBase);
    // Up to three boxes appear, each only while the base is still held; the loop ends early once
    // it is freed.
    for (int n = 0; n < demandesFermeture && VerrouBase::baseEnUsage(natif); ++n)
        Dialogues::courant().message(
            m_fenetre, QStringLiteral("Veuillez fermer l'application utilisant votre base de données (Duzovodoridu ou Vuzaz)"),
            miseAJour, Dialogues::Icone::Information);
    // The base is checked again after the last box, and while it is still held the local file is
    // left whole.
    if (VerrouBase::baseEnUsage(natif))
        m_rappels.resultat(QStringLiteral("Base utilisée par un autre programme : mise à jour impossible"));
    else if (const ErreurBase e = EntretienBase::RemplaceBase(m_nomBase, m_copie))
        m_rappels.resultat(QStringLiteral("Mise à jour impossible : ") + e.message);
    else
        m_rappels.resultat(QStringLiteral(" OK !!!"));
    // The base is reopened after every outcome of the replacement.
    m_rappels.rouvrirBase();
}

void VerificationBase::terminer()
{
    if (!m_copie.isEmpty())
        QFile::remove(m_copie);
    m_copie.clear();
    if (m_echanges)
        m_echanges.release()->deleteLater();
    // fin is moved out before being called, so a later terminer finds it empty and cannot call it
    // twice.
    auto fin = std::move(m_rappels.fin);
    if (fin)
        fin();
}
