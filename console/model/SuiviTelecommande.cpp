#include "SuiviTelecommande.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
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
    Lire lire = Lire::Non;
    quint64 generation = 0;
    // The paths as known when the work was asked (an empty key: not yet).
    Chemins chemins;
    // Found on the worker.
    bool recherche = false;
    bool dossierVu = false;
    bool fichierVu = false;
    bool sondeReussie = false;
    QString raisonSonde;
    // The file read, or as it was found when it had not changed.
    Lu lu;
    // The file was found as the last read left it: nothing was read.
    bool inchange = false;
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
    m_dernier.reset();
    ++m_generation;
    m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
    // The folder is watched as soon as the worker has found it.
    if (m_arrete)
        return;
    if (enCours())
        ajouterSuite(Suite::Recherche);
    else
        lancer(false, Lire::Non);
}

void SuiviTelecommande::ajouterSuite(Suite suite)
{
    m_suite = std::max(m_suite, suite);
}

namespace {
qint64 nanosecondes(const timespec& t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}

SuiviTelecommande::Empreinte SuiviTelecommande::empreinte(const QString& natif)
{
    Empreinte e;
    if (natif.isEmpty())
        return e;
    struct stat etat {};
    if (::stat(QFile::encodeName(natif).constData(), &etat) != 0) {
        empreinteDossier(natif, e);
        return e;
    }
    e.existe = true;
    e.type = quint32(etat.st_mode & S_IFMT);
    e.appareil = quint64(etat.st_dev);
    e.inode = quint64(etat.st_ino);
    e.taille = qint64(etat.st_size);
    e.modifieeNs = nanosecondes(etat.st_mtim);
    e.changeeNs = nanosecondes(etat.st_ctim);
    return e;
}

void SuiviTelecommande::empreinteDossier(const QString& natif, Empreinte& e)
{
    struct stat etat {};
    const QByteArray dossier = QFile::encodeName(QFileInfo(natif).absolutePath());
    e.dossierExiste = ::stat(dossier.constData(), &etat) == 0 && S_ISDIR(etat.st_mode);
    if (!e.dossierExiste)
        return;
    e.dossierInode = quint64(etat.st_ino);
    e.dossierModifieNs = nanosecondes(etat.st_mtim);
}

QString SuiviTelecommande::cleChemins(const QString& teleInst, const CarteLecteurs& carte)
{
    // A relative path lies in the program folder, which the map places too.
    QString cle = teleInst + QChar(0) + DossierProgramme::windows();
    for (const QChar lettre : carte.lettres()) {
        cle += QChar(0);
        cle += lettre;
        cle += carte.racine(lettre);
    }
    return cle;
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
    lancer(false, Lire::SiChange);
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
    const bool lectureEnCours = m_releve && (m_releve->lire != Lire::Non || m_releve->sonder);
    if (!m_arrete && !lectureEnCours) {
        const bool sonde = ++m_tempo >= TicksParSonde;
        if (sonde) {
            m_tempo = 0;
            m_echecEcriture = m_lireEchec ? m_lireEchec() : QString();
        }
        if (!enCours()) {
            lancer(sonde, Lire::Tic);
        } else {
            m_sondeASuivre = m_sondeASuivre || sonde;
            ajouterSuite(Suite::Tic);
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
        lancer(true, Lire::Non);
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
    lancer(false, Lire::Toujours);
}

void SuiviTelecommande::lancer(bool sonde, Lire lire)
{
    auto releve = std::make_shared<Releve>();
    releve->sonder = sonde;
    releve->lire = lire;
    releve->generation = m_generation;
    const CarteLecteurs& carte = CarteLecteurs::courante();
    const QString cle = cleChemins(m_teleInst, carte);
    if (m_chemins.cle == cle)
        releve->chemins = m_chemins;
    else
        releve->chemins.cle = cle;
    std::optional<Empreinte> avant;
    if (m_dernier)
        avant = m_dernier->empreinte;
    // The worker owns copies of all it uses: the map of the drives as it is
    // now, the test's passage and the reader.
    auto travail = [releve, teleInst = m_teleInst, carte = carte, passage = FichierTelecommande::Passage::appel(),
                    lecture = m_lecture, avant, connus = m_chemins.cle == cle,
                    natifAvant = m_chemins.natif](TacheFond::Controle& controle) {
        Releve& r = *releve;
        Chemins& c = r.chemins;
        if (passage && !teleInst.trimmed().isEmpty())
            passage(teleInst);
        const auto rechercher = [&] {
            r.recherche = true;
            c.natif = FichierTelecommande::natif(teleInst, carte, {});
            // The name with "a" appended: with no file chosen yet that is
            // "a", which lies in the program folder as every relative path.
            c.sonde = FichierTelecommande::natif(teleInst + u'a', carte, {});
        };
        if (!connus)
            rechercher();
        if (controle.annulee())
            return;
        // The file was missing at the last look: whether its folder's
        // entries changed since, the probe's own file apart.
        const bool manquant = avant && !avant->existe && !r.recherche;
        const auto dossierDifferent = [&avant](const Empreinte& e) {
            return e.dossierExiste != avant->dossierExiste || e.dossierInode != avant->dossierInode
                   || e.dossierModifieNs != avant->dossierModifieNs;
        };
        bool dossierChange = false;
        if (r.sonder) {
            if (manquant && r.lire != Lire::Non && !c.natif.isEmpty()) {
                Empreinte d;
                empreinteDossier(c.natif, d);
                dossierChange = dossierDifferent(d);
            }
            if (controle.annulee())
                return;
            if (passage)
                passage(teleInst + u'a');
            r.sondeReussie = SuiviCours::sonderNatif(c.sonde, &r.raisonSonde);
        }
        if (controle.annulee() || (r.lire == Lire::Non && !r.recherche))
            return;
        Empreinte e = empreinte(c.natif);
        if (manquant && !e.existe) {
            if (!r.sonder)
                dossierChange = dossierDifferent(e);
            // The file may have come under another case.
            if (dossierChange) {
                const QString natif = c.natif;
                rechercher();
                if (c.natif != natif)
                    e = empreinte(c.natif);
            }
        }
        r.fichierVu = e.existe && e.type == S_IFREG;
        r.dossierVu = e.existe || e.dossierExiste;
        if (r.lire == Lire::Non || controle.annulee())
            return;
        r.lu.empreinte = e;
        const bool memeVersion = avant
                                 && (e.existe || avant->existe ? e == *avant : !dossierChange && c.natif == natifAvant);
        if (r.lire != Lire::Toujours && memeVersion) {
            r.inchange = true;
            return;
        }
        r.lu.lu = lecture(c.natif);
        r.lu.dossierASaPlace = r.lu.lu.erreur == SuiviCours::FichierIntrouvable && e.type == S_IFDIR;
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
        if (r->recherche || m_chemins.cle == r->chemins.cle)
            m_chemins = r->chemins;
        // A change made before the watch took hold sent no notice: the
        // file is looked at as a notice would have it.
        const bool lu = r->lire == Lire::Tic || r->lire == Lire::Toujours;
        if (surveiller(r->chemins.natif, r->dossierVu, r->fichierVu) && !lu)
            ajouterSuite(Suite::SiChange);
        if (r->sonder)
            appliquerSonde(*r);
        if (r->lire != Lire::Non && !m_arrete) {
            if (!r->inchange) {
                m_dernier = r->lu;
            } else if (m_dernier) {
                // The probe left the folder changed: what the next look
                // compares with.
                m_dernier->empreinte = r->lu.empreinte;
            }
            if (m_dernier && (!r->inchange || r->lire == Lire::Tic))
                appliquerLecture(*m_dernier);
        }
    }
    m_dansLecture = false;
    const Suite suite = std::exchange(m_suite, Suite::Rien);
    const bool sonde = std::exchange(m_sondeASuivre, false);
    if (m_arrete || enCours() || (suite == Suite::Rien && !sonde))
        return;
    // A notice counts only while the following runs.
    const bool notice = suite == Suite::SiChange && m_minuterie->isActive() && !(m_enPause && m_enPause());
    if (suite == Suite::Lecture)
        lancer(sonde, Lire::Toujours);
    else if (suite == Suite::Tic)
        lancer(sonde, Lire::Tic);
    else if (notice)
        lancer(sonde, Lire::SiChange);
    else if (sonde || suite == Suite::Recherche)
        lancer(sonde, Lire::Non);
}

void SuiviTelecommande::appliquerSonde(const Releve& r)
{
    m_raisonSonde = r.sondeReussie ? QString()
                                   : QStringLiteral("Le dossier du fichier de télécommande ne peut pas être écrit : ")
                                         + r.raisonSonde;
    // A file the player cannot write keeps the manual mode the read forced.
    setManuel(!r.sondeReussie || (m_manuel && !m_echecEcriture.isEmpty()), Raison::Sonde);
}

void SuiviTelecommande::appliquerLecture(const Lu& r)
{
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
