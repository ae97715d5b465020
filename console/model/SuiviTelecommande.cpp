#include "SuiviTelecommande.h"
#include "CarteLecteurs.h"
#include "FichierTelecommande.h"
#include "NombreFichier.h"
#include "SuiviCours.h"
#include "TacheFond.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>
#include <algorithm>
#include <sys/stat.h>
#include <utility>

struct SuiviTelecommande::Releve {
    // Asked.
    bool sonder = false;
    bool lire = false;
    bool siChange = false;
    quint64 generation = 0;
    // Found on the worker.
    QString natif;
    bool dossierVu = false;
    bool fichierVu = false;
    bool sondeReussie = false;
    QString raisonSonde;
    // The version of the file the read stands for, taken before the read.
    Empreinte empreinte;
    // A notice's read found the file as it was: nothing was read.
    bool inchange = false;
    SuiviCours::Lecture lu;
    // The file is missing and a folder stands at its name.
    bool dossierASaPlace = false;
};

SuiviTelecommande::SuiviTelecommande(QObject* parent)
    : QObject(parent)
    , m_minuterie(new QTimer(this))
    , m_attente(new QTimer(this))
    , m_tache(new TacheFond(this))
{
    m_minuterie->setObjectName(QStringLiteral("Timer1"));
    m_minuterie->setInterval(1000);
    connect(m_minuterie, &QTimer::timeout, this, &SuiviTelecommande::tic);
    m_attente->setSingleShot(true);
    m_attente->setInterval(AttenteReponse);
    connect(m_attente, &QTimer::timeout, this, [this] {
        if (m_arrete || !m_releve || m_sansReponse)
            return;
        m_sansReponse = true;
        Q_EMIT silence(true);
    });
    connect(m_tache, &TacheFond::terminee, this, &SuiviTelecommande::terminee);
    m_veilleur = new QFileSystemWatcher(this);
    connect(m_veilleur, &QFileSystemWatcher::directoryChanged, this, &SuiviTelecommande::dossierChange);
    connect(m_veilleur, &QFileSystemWatcher::fileChanged, this, &SuiviTelecommande::dossierChange);
}

// The runner, a child, hands its worker over without waiting for it.
SuiviTelecommande::~SuiviTelecommande() = default;

void SuiviTelecommande::setTeleInst(const QString& teleInst)
{
    m_teleInst = teleInst;
    m_empreinte = {};
    ++m_generation;
    m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
    // The folder is watched as soon as the worker has found it.
    if (m_arrete)
        return;
    if (enCours())
        ajouterSuite(Suite::Recherche);
    else
        lancer(false, false, false);
}

void SuiviTelecommande::ajouterSuite(Suite suite)
{
    m_suite = std::max(m_suite, suite);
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

bool SuiviTelecommande::surveiller(const QString& natif, bool dossierVu, bool fichierVu)
{
    const QString dossier = natif.isEmpty() ? QString() : QFileInfo(natif).absolutePath();
    if (natif != m_natif) {
        const QStringList suivis = m_veilleur->files() + m_veilleur->directories();
        if (!suivis.isEmpty())
            m_veilleur->removePaths(suivis);
        m_natif = natif;
    }
    if (dossier.isEmpty())
        return false;
    bool ajoute = false;
    if (dossierVu && !m_veilleur->directories().contains(dossier))
        ajoute = m_veilleur->addPath(dossier);
    if (fichierVu && !m_veilleur->files().contains(natif))
        ajoute = m_veilleur->addPath(natif) || ajoute;
    return ajoute;
}

bool SuiviTelecommande::enCours() const
{
    return m_releve != nullptr;
}

void SuiviTelecommande::dossierChange()
{
    if (m_arrete || m_dansTic || m_dansLecture || !m_minuterie->isActive() || (m_enPause && m_enPause()))
        return;
    if (enCours()) {
        ajouterSuite(Suite::SiChange);
        return;
    }
    // Another file of the folder (the probe among them) leaves the file as
    // it was: the worker then reads nothing.
    lancer(false, true, true);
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

void SuiviTelecommande::setAttenteReponse(int ms)
{
    m_attente->setInterval(ms);
}

void SuiviTelecommande::arreter()
{
    m_arrete = true;
    m_minuterie->stop();
    m_attente->stop();
    m_tache->annuler();
}

void SuiviTelecommande::tic()
{
    if (m_dansTic || m_dansLecture || m_arrete || (m_enPause && m_enPause()))
        return;
    m_dansTic = true;
    m_minuterie->setInterval(m_manuel ? m_intervalleForce : m_intervalleSuivi);
    Q_EMIT tictac();
    // A read still under way (a slow share): no second one piles up behind
    // it. Behind the lookup of a new path, the tick's work follows it.
    const bool lectureEnCours = m_releve && (m_releve->lire || m_releve->sonder);
    if (!m_arrete && !lectureEnCours) {
        const bool sonde = ++m_tempo >= TicksParSonde;
        if (sonde) {
            m_tempo = 0;
            m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
        }
        if (!enCours()) {
            lancer(sonde, true, false);
        } else {
            m_sondeASuivre = m_sondeASuivre || sonde;
            ajouterSuite(Suite::Lecture);
        }
    }
    m_dansTic = false;
}

void SuiviTelecommande::sonder()
{
    if (m_arrete)
        return;
    m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
    if (enCours())
        m_sondeASuivre = true;
    else
        lancer(true, false, false);
}

void SuiviTelecommande::lire()
{
    // What the receivers do may yield (questions, pending events): a notice
    // or a tick that comes then does not read inside this read.
    if (m_dansLecture || m_arrete)
        return;
    if (enCours()) {
        ajouterSuite(Suite::Lecture);
        return;
    }
    lancer(false, true, false);
}

void SuiviTelecommande::lancer(bool sonde, bool lecture, bool siChange)
{
    auto releve = std::make_shared<Releve>();
    releve->sonder = sonde;
    releve->lire = lecture;
    releve->siChange = siChange;
    releve->generation = m_generation;
    // The worker owns copies of all it uses: the map of the drives as it is
    // now, the test's passage and the reader.
    auto travail = [releve, teleInst = m_teleInst, carte = CarteLecteurs::courante(),
                    passage = FichierTelecommande::Passage::appel(), lecture = m_lecture,
                    avant = m_empreinte](TacheFond::Controle& controle) {
        Releve& r = *releve;
        r.natif = FichierTelecommande::natif(teleInst, carte, passage);
        if (r.sonder && !controle.annulee()) {
            // The name with "a" appended: with no file chosen yet that is
            // "a", which lies in the program folder as every relative path.
            r.sondeReussie = SuiviCours::sonderNatif(FichierTelecommande::natif(teleInst + u'a', carte, passage),
                                                     &r.raisonSonde);
        }
        if (!r.natif.isEmpty() && !controle.annulee()) {
            r.dossierVu = QFileInfo(QFileInfo(r.natif).absolutePath()).isDir();
            r.fichierVu = QFileInfo(r.natif).isFile();
        }
        if (!r.lire || controle.annulee())
            return;
        // Taken before the read: a change during the read is read again.
        r.empreinte = empreinte(r.natif);
        if (r.siChange && r.empreinte == avant) {
            r.inchange = true;
            return;
        }
        r.lu = lecture(r.natif);
        r.dossierASaPlace = r.lu.erreur == SuiviCours::FichierIntrouvable && QFileInfo(r.natif).isDir();
    };
    if (!m_tache->demarrer(std::move(travail)))
        return;
    m_releve = std::move(releve);
    m_attente->start();
}

void SuiviTelecommande::terminee()
{
    m_attente->stop();
    const std::shared_ptr<Releve> r = std::exchange(m_releve, nullptr);
    if (!r || m_arrete)
        return;
    m_dansLecture = true;
    if (std::exchange(m_sansReponse, false))
        Q_EMIT silence(false);
    // What was found for a path since replaced is dropped.
    if (!m_arrete && r->generation == m_generation) {
        // A change made before the watch took hold sent no notice: the
        // file is looked at as a notice would have it.
        if (surveiller(r->natif, r->dossierVu, r->fichierVu) && !(r->lire && !r->siChange))
            ajouterSuite(Suite::SiChange);
        if (r->sonder)
            appliquerSonde(*r);
        if (r->lire && !r->inchange && !m_arrete)
            appliquerLecture(*r);
    }
    m_dansLecture = false;
    const Suite suite = std::exchange(m_suite, Suite::Rien);
    const bool sonde = std::exchange(m_sondeASuivre, false);
    if (m_arrete || enCours() || (suite == Suite::Rien && !sonde))
        return;
    // A notice counts only while the following runs.
    const bool notice = suite == Suite::SiChange && m_minuterie->isActive() && !(m_enPause && m_enPause());
    const bool lecture = suite == Suite::Lecture || notice;
    if (sonde || lecture || suite == Suite::Recherche)
        lancer(sonde, lecture, notice);
}

void SuiviTelecommande::appliquerSonde(const Releve& r)
{
    m_raisonSonde = r.sondeReussie ? QString()
                                   : QStringLiteral("Le dossier du fichier de télécommande ne peut pas être écrit : ")
                                         + r.raisonSonde;
    // A file the player cannot write keeps the manual mode the read forced.
    setManuel(!r.sondeReussie || (m_manuel && !m_echecEcriture.isEmpty()), Raison::Sonde);
}

void SuiviTelecommande::appliquerLecture(const Releve& r)
{
    m_empreinte = r.empreinte;
    const SuiviCours::Lecture& lu = r.lu;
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
    const bool dossierASaPlace = numero == SuiviCours::FichierIntrouvable && r.dossierASaPlace;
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
