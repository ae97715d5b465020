#include "SuiviTelecommande.h"
#include "NombreFichier.h"
#include "SuiviCours.h"

#include "FichierTelecommande.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <sys/stat.h>

SuiviTelecommande::SuiviTelecommande(QObject* parent)
    : QObject(parent)
    , m_minuterie(new QTimer(this))
{
    m_minuterie->setObjectName(QStringLiteral("Timer1"));
    m_minuterie->setInterval(1000);
    connect(m_minuterie, &QTimer::timeout, this, &SuiviTelecommande::tic);
    m_veilleur = new QFileSystemWatcher(this);
    connect(m_veilleur, &QFileSystemWatcher::directoryChanged, this, &SuiviTelecommande::dossierChange);
    connect(m_veilleur, &QFileSystemWatcher::fileChanged, this, &SuiviTelecommande::dossierChange);
}

void SuiviTelecommande::setTeleInst(const QString& teleInst)
{
    m_teleInst = teleInst;
    m_empreinte = {};
    m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
    surveiller(FichierTelecommande::natif(teleInst));
}

SuiviTelecommande::Empreinte SuiviTelecommande::empreinte(const QString& natif)
{
    Empreinte e;
    struct stat etat {};
    if (natif.isEmpty() || ::stat(QFile::encodeName(natif).constData(), &etat) != 0)
        return e;
    e.existe = true;
    e.inode = quint64(etat.st_ino);
    e.taille = qint64(etat.st_size);
    e.modifieeNs = qint64(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
    return e;
}

void SuiviTelecommande::surveiller(const QString& natif)
{
    const QString dossier = natif.isEmpty() ? QString() : QFileInfo(natif).absolutePath();
    if (natif != m_natif) {
        const QStringList suivis = m_veilleur->files() + m_veilleur->directories();
        if (!suivis.isEmpty())
            m_veilleur->removePaths(suivis);
        m_natif = natif;
    }
    if (dossier.isEmpty())
        return;
    if (!m_veilleur->directories().contains(dossier) && QFileInfo(dossier).isDir())
        m_veilleur->addPath(dossier);
    if (!m_veilleur->files().contains(natif) && QFileInfo(natif).isFile())
        m_veilleur->addPath(natif);
}

void SuiviTelecommande::dossierChange()
{
    if (m_arrete || m_dansTic || m_dansLecture || !m_minuterie->isActive() || (m_enPause && m_enPause()))
        return;
    if (empreinte(m_natif) == m_empreinte)
        return; // another file of the folder (the probe among them)
    lire();
}

void SuiviTelecommande::setManuel(bool manuel, Raison raison)
{
    const bool change = manuel != m_manuel;
    m_manuel = manuel;
    if (change || raison != Raison::Demande)
        Q_EMIT modeManuel(m_manuel, raison);
}

void SuiviTelecommande::vueMontree(const QString& vue)
{
    if (!m_manuel)
        m_vueDavant = vue;
}

void SuiviTelecommande::setIntervalles(int suivi, int force)
{
    m_intervalleSuivi = suivi;
    m_intervalleForce = force;
    m_minuterie->setInterval(m_manuel ? force : suivi);
}

void SuiviTelecommande::arreter()
{
    m_arrete = true;
    m_minuterie->stop();
}

void SuiviTelecommande::tic()
{
    if (m_dansTic || m_dansLecture || m_arrete || (m_enPause && m_enPause()))
        return;
    m_dansTic = true;
    m_minuterie->setInterval(m_manuel ? m_intervalleForce : m_intervalleSuivi);
    Q_EMIT tictac();
    if (++m_tempo >= TicksParSonde) {
        m_tempo = 0;
        sonder();
    }
    lire();
    m_dansTic = false;
}

void SuiviTelecommande::sonder()
{
    m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
    QString raison;
    const bool ecrit = SuiviCours::sonder(m_teleInst, &raison);
    m_raisonSonde = ecrit ? QString()
                          : QStringLiteral("Le dossier du fichier de télécommande ne peut pas être écrit : ") + raison;
    // A file the player cannot write keeps the manual mode the read forced.
    setManuel(!ecrit || (m_manuel && !m_echecEcriture.isEmpty()), Raison::Sonde);
}

void SuiviTelecommande::lire()
{
    // What the receivers do may yield (questions, pending events): a notice
    // or a tick that comes then does not read inside this read.
    if (m_dansLecture)
        return;
    m_dansLecture = true;
    lireUneFois();
    m_dansLecture = false;
}

void SuiviTelecommande::lireUneFois()
{
    const QString natif = FichierTelecommande::natif(m_teleInst);
    surveiller(natif);
    // Taken before the read: a change during the read is read again.
    m_empreinte = empreinte(natif);
    const SuiviCours::Lecture lu = m_lecture(natif);
    QString* lignes[] = {&m_position.ata, &m_position.vue, &m_position.vues, &m_position.prochaine,
                         &m_position.etape};
    for (int i = 0; i < 5 && i < lu.lignes.size(); ++i)
        *lignes[i] = lu.lignes[i];
    int numero = lu.erreur;
    if (numero == SuiviCours::Aucune) {
        const std::optional<double> vues = SuiviCours::nombre(m_position.vues);
        const std::optional<int> pbMax = vues ? NombreFichier::entier16(*vues) : std::nullopt;
        if (!vues)
            numero = SuiviCours::TypeIncompatible;
        else if (!pbMax)
            numero = SuiviCours::Depassement;
        else
            m_position.pbMax = *pbMax;
    }
    // The player says it cannot write the file: what the file holds is
    // stale (the course has moved past it), and a folder at its name is no
    // sign that the player left.
    const bool dossierASaPlace = numero == SuiviCours::FichierIntrouvable && QFileInfo(natif).isDir();
    if (!m_echecEcriture.isEmpty() && (numero == SuiviCours::Aucune || dossierASaPlace))
        numero = SuiviCours::EcritureLecteur;
    if (numero == SuiviCours::PermissionRefusee)
        m_raisonLecture = QStringLiteral("Le fichier de télécommande ne peut pas être lu : ") + lu.raison;
    else if (numero == SuiviCours::EcritureLecteur)
        m_raisonLecture = m_echecEcriture;
    else if (numero == SuiviCours::Aucune)
        m_raisonLecture.clear();
    switch (numero) {
    case SuiviCours::Aucune:
        break;
    case SuiviCours::EcritureLecteur:
    case SuiviCours::FinDeFichier:
    case SuiviCours::PermissionRefusee:
    case SuiviCours::DisqueNonPret:
        setManuel(true, Raison::Lecture);
        Q_EMIT echec(numero);
        return;
    case SuiviCours::FichierIntrouvable:
    case SuiviCours::NomIncorrect:
        Q_EMIT echec(numero);
        // The player does not run: its next start shows its view again.
        m_vueDavant.clear();
        return;
    default:
        Q_EMIT echec(numero);
        return;
    }
    Q_EMIT lignesLues(m_position);
    if (m_arrete || m_position.vue == m_vueDavant)
        return;
    Q_EMIT nouvelleVue(m_position);
}
