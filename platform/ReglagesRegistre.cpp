#include "ReglagesRegistre.h"
#include "DossierPrive.h"
#include "RaisonSysteme.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QHash>
#include <QThread>
#include <QThreadStorage>
#include <QtDebug>
#include <algorithm>
#include <atomic>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Dropped when the application object goes, before Qt's own globals: a
// store left to the end of the process would close after its SQL driver.
std::unique_ptr<ReglagesRegistre>& instanceCourante()
{
    static auto* instance = new std::unique_ptr<ReglagesRegistre>;
    return *instance;
}


QString plier(const QString& nom)
{
    return nom.toCaseFolded();
}

void fermerConnexion(const QString& nom)
{
    if (!QSqlDatabase::contains(nom))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(nom, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(nom);
}

// The connections this thread opened to stores that another thread made,
// by store; closed on this thread when it ends. Kept in a QThreadStorage,
// which Qt empties on the ending thread before a wait for that thread
// returns (a C++ thread_local goes only after it): whoever waited may drop
// the store, or end the program, at once.
struct ConnexionsDuFil {
    QHash<QString, QString> parMagasin;
    ~ConnexionsDuFil()
    {
        for (const QString& nom : std::as_const(parMagasin))
            fermerConnexion(nom);
    }
};
QThreadStorage<ConnexionsDuFil*>& connexionsDuFil()
{
    static auto* stockage = new QThreadStorage<ConnexionsDuFil*>;
    return *stockage;
}

QSqlQuery requete(const QString& connexion, const QString& sql, const QVariantList& valeurs)
{
    QSqlQuery q(QSqlDatabase::database(connexion, false));
    q.prepare(sql);
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    q.exec();
    return q;
}

// Whether a statement failed because another program holds the store.
bool estOccupe(const QSqlError& erreur)
{
    const int code = erreur.nativeErrorCode().toInt();
    return (code & 0xff) == 5 || (code & 0xff) == 6; // SQLITE_BUSY, SQLITE_LOCKED
}

// Why the store's file was refused, in French.
QString raisonFichier(int code)
{
    switch (code) {
    case ELOOP: return QStringLiteral("c'est un lien symbolique");
    case EISDIR: return QStringLiteral("un dossier porte ce nom");
    case ENXIO: return QStringLiteral("ce n'est pas un fichier ordinaire");
    default: return RaisonSysteme::depuisErrno(code);
    }
}

// What the database engine's failure means, in French: its own text is
// English.
QString raisonSql(const QSqlError& erreur)
{
    switch (erreur.nativeErrorCode().toInt() & 0xff) {
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        return QStringLiteral("accès refusé");
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return QStringLiteral("le fichier est tenu par un autre programme");
    case 7: return QStringLiteral("mémoire insuffisante");                       // SQLITE_NOMEM
    case 8: return QStringLiteral("lecture seule");                              // SQLITE_READONLY
    case 10: return QStringLiteral("erreur de lecture ou d'écriture du disque"); // SQLITE_IOERR
    case 11: return QStringLiteral("fichier abîmé");                             // SQLITE_CORRUPT
    case 13: return QStringLiteral("disque plein");                              // SQLITE_FULL
    case 14: return QStringLiteral("fichier impossible à ouvrir");               // SQLITE_CANTOPEN
    case 26: return QStringLiteral("ce n'est pas un fichier de réglages");       // SQLITE_NOTADB
    default: return QStringLiteral("le moteur de base de données refuse ce fichier");
    }
}

enum class Schema { Bon, Occupe, Defaut };

// Makes the table when the store may be written, then checks that the file
// holds our table and that its pages are sound.
Schema verifierSchema(QSqlDatabase& db, bool lectureSeule, QString* erreur, const QString& fichier)
{
    const auto defaut = [&](const QString& quoi, const QSqlError& e) {
        if (estOccupe(e)) {
            *erreur = QStringLiteral("Réglages tenus par un autre programme (%1) : ils seront lus dès qu'il les "
                                     "libère")
                          .arg(fichier);
            return Schema::Occupe;
        }
        *erreur = QStringLiteral("%1 (%2) : %3").arg(quoi, fichier, raisonSql(e));
        return Schema::Defaut;
    };
    QSqlQuery q(db);
    if (!lectureSeule
        && !q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS reglages ("
                                  " ordre INTEGER PRIMARY KEY AUTOINCREMENT,"
                                  " application TEXT NOT NULL, application_pli TEXT NOT NULL,"
                                  " section TEXT NOT NULL, section_pli TEXT NOT NULL,"
                                  " cle TEXT NOT NULL, cle_pli TEXT NOT NULL,"
                                  " valeur TEXT NOT NULL,"
                                  " UNIQUE (application_pli, section_pli, cle_pli))")))
        return defaut(QStringLiteral("Fichier des réglages illisible"), q.lastError());
    // A file that holds some other table of that name is not ours.
    if (!q.exec(QStringLiteral("SELECT ordre, application, application_pli, section, section_pli, cle, cle_pli, "
                               "valeur FROM reglages LIMIT 1")))
        return defaut(QStringLiteral("Fichier des réglages illisible"), q.lastError());
    // A file that opens may still have damaged pages: every read of them
    // would answer its default and every write would fail. Checked whole.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
        return defaut(QStringLiteral("Fichier des réglages illisible"), q.lastError());
    if (q.value(0).toString() != u"ok") {
        *erreur = QStringLiteral("%1 (%2) : %3")
                      .arg(QStringLiteral("Fichier des réglages abîmé"), fichier, q.value(0).toString());
        return Schema::Defaut;
    }
    return Schema::Bon;
}

QString options(int attenteMs, bool lectureSeule)
{
    return QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
        .arg(attenteMs)
        .arg(lectureSeule ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
}

// While it lives, a call on the application's thread waits no longer than
// `fenetreMs` for a busy store (attenteFenetreMs for a read,
// attenteEcritureFenetreMs for a write), and a read not at all while the
// store is known to be held (`tenu`: a read already waited for it in vain,
// so the start of a program that reads many settings costs one wait, not
// one per setting); other threads keep the store's wait.
class AttenteLecture {
public:
    AttenteLecture(const QString& connexion, int attenteMs, int fenetreMs, bool tenu)
        : m_connexion(connexion)
        , m_attenteMs(attenteMs)
    {
        const bool filApplication = QCoreApplication::instance()
                                    && QThread::currentThread() == QCoreApplication::instance()->thread();
        const int attente = tenu ? 0 : fenetreMs;
        m_reduite = filApplication && attenteMs > attente;
        if (m_reduite)
            regler(attente);
    }
    ~AttenteLecture()
    {
        if (m_reduite)
            regler(m_attenteMs);
    }
    AttenteLecture(const AttenteLecture&) = delete;
    AttenteLecture& operator=(const AttenteLecture&) = delete;

private:
    void regler(int ms)
    {
        QSqlQuery q(QSqlDatabase::database(m_connexion, false));
        q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
    }
    QString m_connexion;
    int m_attenteMs;
    bool m_reduite = false;
};
}

QString ReglagesRegistre::fichierParDefaut()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/tavelinx/reglages.sqlite");
}

ReglagesRegistre& ReglagesRegistre::courant()
{
    auto& instance = instanceCourante();
    if (!instance) {
        instance = std::make_unique<ReglagesRegistre>();
        static bool routine = false;
        if (!routine && QCoreApplication::instance()) {
            qAddPostRoutine(&ReglagesRegistre::reinitialiserCourant);
            routine = true;
        }
    }
    return *instance;
}

void ReglagesRegistre::reinitialiserCourant()
{
    instanceCourante().reset();
}

int& ReglagesRegistre::attenteParDefaut()
{
    static int attente = 10000;
    return attente;
}

ReglagesRegistre::ReglagesRegistre(const QString& fichier, int attenteMs)
    : m_fichier(fichier)
    , m_connexion(QStringLiteral("reglages-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    , m_attenteMs(attenteMs)
    , m_fil(QThread::currentThread())
{
    m_utilisable = ouvrir();
    if (!m_utilisable)
        qWarning().noquote() << "Réglages inutilisables :" << m_erreur;
    else if (m_lectureSeule || m_occupe)
        qWarning().noquote() << m_erreur;
}

ReglagesRegistre::~ReglagesRegistre()
{
    fermerConnexion(m_connexion);
    // The other threads' connections are dropped without being used here;
    // a thread that ends later finds nothing left to close.
    const QMutexLocker verrou(&m_verrouFils);
    for (const QString& nom : std::as_const(m_autresConnexions))
        QSqlDatabase::removeDatabase(nom);
}

QString ReglagesRegistre::connexion() const
{
    if (QThread::currentThread() == m_fil)
        return m_connexion;
    QThreadStorage<ConnexionsDuFil*>& stockage = connexionsDuFil();
    if (!stockage.hasLocalData())
        stockage.setLocalData(new ConnexionsDuFil);
    QString& nom = stockage.localData()->parMagasin[m_connexion];
    if (nom.isEmpty() || !QSqlDatabase::contains(nom)) {
        static std::atomic<quint64> suivante{0};
        nom = m_connexion + QStringLiteral("-fil-") + QString::number(++suivante);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
        db.setDatabaseName(m_fichier);
        db.setConnectOptions(options(m_attenteMs, m_lectureSeule));
        // A connection that does not open answers every read with its
        // default and every write with false, as an unusable store does.
        db.open();
        const QMutexLocker verrou(&m_verrouFils);
        m_autresConnexions.append(nom);
    }
    return nom;
}

void ReglagesRegistre::noterErreur(const QString& quoi, const QString& detail) const
{
    m_erreur = QStringLiteral("%1 (%2) : %3").arg(quoi, m_fichier, detail);
}

bool ReglagesRegistre::noterEchec(const QString& quoi, const QSqlError& erreur) const
{
    if (!estOccupe(erreur)) {
        noterErreur(quoi, raisonSql(erreur));
        return false;
    }
    m_occupe = true;
    noterErreur(quoi, QStringLiteral("le fichier est tenu par un autre programme"));
    return true;
}

bool ReglagesRegistre::manquee(const QString& cle) const
{
    const QMutexLocker verrou(&m_verrouManquees);
    if (m_manquees.isEmpty())
        return false;
    // The key itself, or its whole section.
    return m_manquees.contains(cle) || m_manquees.contains(cle.left(cle.lastIndexOf(u'\n') + 1));
}

QString ReglagesRegistre::cleManquee(const QString& application, const QString& section, const QString& cle)
{
    return plier(application) + u'\n' + plier(section) + u'\n' + plier(cle);
}

bool ReglagesRegistre::pret(bool pourEcrire) const
{
    if (m_schemaVerifie)
        return true;
    QSqlDatabase db = QSqlDatabase::database(connexion(), false);
    const AttenteLecture attente(connexion(), m_attenteMs, pourEcrire ? attenteEcritureFenetreMs : attenteFenetreMs,
                                 !pourEcrire && m_occupe.load());
    const Schema etat = verifierSchema(db, m_lectureSeule, &m_erreur, m_fichier);
    if (etat == Schema::Occupe) {
        m_occupe = true;
        return false;
    }
    m_schemaVerifie = etat == Schema::Bon;
    return m_schemaVerifie;
}

bool ReglagesRegistre::ouvrir()
{
    const QFileInfo info(m_fichier);
    // The programs' own folder below the user's settings folder is made and
    // checked without following a link; a store named elsewhere lives in
    // the folder its caller chose.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty() && info.absolutePath() == QDir::cleanPath(config + QStringLiteral("/tavelinx"))) {
        QString refus;
        if (DossierPrive::preparer(config, {QStringLiteral("tavelinx")}, &refus).isEmpty()) {
            noterErreur(QStringLiteral("Dossier des réglages refusé"),
                        refus + QStringLiteral(" ; les réglages par défaut sont lus, aucun n'est enregistré"));
            return false;
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        noterErreur(QStringLiteral("Dossier des réglages impossible à créer"), info.absolutePath());
        return false;
    }
    const QByteArray nom = QFile::encodeName(m_fichier);
    // The store is this user's own ordinary file, never reached through a
    // link: its mode is changed and its rows written only then.
    int fd = -1;
    int code = 0;
    bool creation = false;
    // The three programs may start at once on a new store: one makes it,
    // the others, finding it made meanwhile, open it as it is.
    for (int essai = 0; essai < 3; ++essai) {
        fd = ::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        code = fd < 0 ? errno : 0;
        creation = false;
        if (code != ENOENT)
            break;
        PassageCreation::passer();
        // Created empty and private before SQLite sees it: passwords may
        // live here. O_EXCL: never through a link left at the name.
        fd = ::open(nom.constData(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        code = fd < 0 ? errno : 0;
        creation = true;
        if (code != EEXIST)
            break;
    }
    if (fd < 0) {
        noterErreur(creation ? QStringLiteral("Fichier des réglages impossible à créer")
                             : QStringLiteral("Fichier des réglages refusé"),
                    raisonFichier(code));
        return false;
    }
    struct stat etat {};
    const int codeEtat = ::fstat(fd, &etat) == 0 ? 0 : errno;
    QString refus;
    if (codeEtat != 0)
        refus = raisonFichier(codeEtat);
    else if (!S_ISREG(etat.st_mode))
        refus = raisonFichier(S_ISDIR(etat.st_mode) ? EISDIR : ENXIO);
    else if (etat.st_uid != ::geteuid())
        refus = QStringLiteral("il appartient à un autre utilisateur");
    if (!refus.isEmpty()) {
        ::close(fd);
        noterErreur(QStringLiteral("Fichier des réglages refusé"),
                    refus + QStringLiteral(" ; les réglages par défaut sont lus, aucun n'est enregistré"));
        return false;
    }
    // Kept private: group and others lose their rights; the owner's stay
    // as the user set them (a store made read-only stays read-only).
    const mode_t prive = etat.st_mode & 0700;
    if ((etat.st_mode & 07777) != prive)
        ::fchmod(fd, prive);
    ::close(fd);
    m_lectureSeule = !(etat.st_mode & S_IWUSR) || ::access(nom.constData(), W_OK) != 0;

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
    db.setDatabaseName(m_fichier);
    db.setConnectOptions(options(m_attenteMs, m_lectureSeule));
    if (!db.open()) {
        noterErreur(QStringLiteral("Fichier des réglages impossible à ouvrir"), raisonSql(db.lastError()));
        return false;
    }
    const AttenteLecture attente(m_connexion, m_attenteMs, attenteFenetreMs, false);
    switch (verifierSchema(db, m_lectureSeule, &m_erreur, m_fichier)) {
    case Schema::Bon: m_schemaVerifie = true; break;
    case Schema::Occupe:
        // Held by another program: usable all the same, checked at the next call.
        m_occupe = true;
        break;
    case Schema::Defaut: return false;
    }
    if (m_lectureSeule)
        noterErreur(QStringLiteral("Fichier des réglages en lecture seule"),
                    QStringLiteral("les réglages sont lus, aucun n'est enregistré"));
    return true;
}

QString ReglagesRegistre::LitReglage(const QString& application, const QString& section, const QString& cle,
                                     const QString& defaut) const
{
    if (!m_utilisable)
        return defaut;
    const QString manquee = cleManquee(application, section, cle);
    const auto cachee = [&] {
        const QMutexLocker verrou(&m_verrouManquees);
        m_manquees.insert(manquee);
        return defaut;
    };
    if (!pret())
        return cachee();
    const AttenteLecture attente(connexion(), m_attenteMs, attenteFenetreMs, m_occupe.load());
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("SELECT valeur FROM reglages WHERE application_pli = ? AND section_pli = ? AND cle_pli = ?"),
        {plier(application), plier(section), plier(cle)});
    if (!q.isActive()) {
        if (noterEchec(QStringLiteral("Lecture des réglages impossible"), q.lastError()))
            return cachee();
        return defaut;
    }
    m_occupe = false;
    {
        const QMutexLocker verrou(&m_verrouManquees);
        m_manquees.remove(manquee);
    }
    return q.next() ? q.value(0).toString() : defaut;
}

bool ReglagesRegistre::EcritReglage(const QString& application, const QString& section, const QString& cle,
                                    const QString& valeur)
{
    if (!m_utilisable || m_lectureSeule || !pret(true))
        return false;
    if (manquee(cleManquee(application, section, cle))) {
        noterErreur(QStringLiteral("Réglage non enregistré"),
                    QStringLiteral("%1\\%2\\%3 n'a pas pu être lu, sa valeur enregistrée est gardée")
                        .arg(application, section, cle));
        return false;
    }
    // One statement, so one transaction: a value written by another program
    // at the same moment is never lost, the later write simply wins.
    const AttenteLecture attente(connexion(), m_attenteMs, attenteEcritureFenetreMs, false);
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("INSERT INTO reglages (application, application_pli, section, section_pli, cle, cle_pli, valeur)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (application_pli, section_pli, cle_pli) DO UPDATE SET valeur = excluded.valeur"),
        // A null text (a cancelled input box) is stored as the empty text it stands for.
        {application, plier(application), section, plier(section), cle, plier(cle),
         valeur.isNull() ? QStringLiteral("") : valeur});
    if (!q.isActive()) {
        noterEchec(QStringLiteral("Écriture des réglages impossible"), q.lastError());
        return false;
    }
    m_occupe = false;
    return true;
}

std::optional<ReglagesRegistre::Paires> ReglagesRegistre::ListeReglages(const QString& application,
                                                                        const QString& section) const
{
    if (!m_utilisable)
        return std::nullopt;
    // A section that could not be listed keeps every one of its keys.
    const QString manquee = cleManquee(application, section, QString());
    const auto cachee = [&] {
        const QMutexLocker verrou(&m_verrouManquees);
        m_manquees.insert(manquee);
        return std::nullopt;
    };
    if (!pret())
        return cachee();
    const AttenteLecture attente(connexion(), m_attenteMs, attenteFenetreMs, m_occupe.load());
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("SELECT cle, valeur FROM reglages WHERE application_pli = ? AND section_pli = ? ORDER BY ordre"),
        {plier(application), plier(section)});
    if (!q.isActive()) {
        if (noterEchec(QStringLiteral("Lecture des réglages impossible"), q.lastError()))
            return cachee();
        return std::nullopt;
    }
    m_occupe = false;
    {
        const QMutexLocker verrou(&m_verrouManquees);
        m_manquees.remove(manquee);
    }
    Paires paires;
    while (q.next())
        paires.append({q.value(0).toString(), q.value(1).toString()});
    if (paires.isEmpty())
        return std::nullopt;
    return paires;
}

bool ReglagesRegistre::effacer(const QString& condition, const QStringList& valeurs)
{
    if (!m_utilisable || m_lectureSeule || !pret(true))
        return false;
    // What was not read is not wiped out either.
    QString prefixe;
    for (const QString& v : valeurs)
        prefixe += plier(v) + u'\n';
    {
        const QMutexLocker verrou(&m_verrouManquees);
        for (const QString& m : std::as_const(m_manquees))
            if ((m + u'\n').startsWith(prefixe) || prefixe.startsWith(m)) {
                noterErreur(QStringLiteral("Réglages non effacés"),
                            QStringLiteral("ils n'ont pas pu être lus, leurs valeurs enregistrées sont gardées"));
                return false;
            }
    }
    QVariantList liees;
    for (const QString& v : valeurs)
        liees.append(plier(v));
    const AttenteLecture attente(connexion(), m_attenteMs, attenteEcritureFenetreMs, false);
    QSqlQuery q = requete(connexion(), QStringLiteral("DELETE FROM reglages WHERE ") + condition, liees);
    if (!q.isActive()) {
        noterEchec(QStringLiteral("Effacement des réglages impossible"), q.lastError());
        return false;
    }
    return q.numRowsAffected() > 0;
}

bool ReglagesRegistre::EffaceReglages(const QString& application)
{
    return effacer(QStringLiteral("application_pli = ?"), {application});
}

bool ReglagesRegistre::EffaceReglages(const QString& application, const QString& section)
{
    return effacer(QStringLiteral("application_pli = ? AND section_pli = ?"), {application, section});
}

bool ReglagesRegistre::EffaceReglages(const QString& application, const QString& section, const QString& cle)
{
    return effacer(QStringLiteral("application_pli = ? AND section_pli = ? AND cle_pli = ?"),
                   {application, section, cle});
}

QStringList ReglagesRegistre::ListeSections(const QString& application) const
{
    QStringList sections;
    if (!m_utilisable || !pret())
        return sections;
    const AttenteLecture attente(connexion(), m_attenteMs, attenteFenetreMs, m_occupe.load());
    QSqlQuery q = requete(connexion(),
                          QStringLiteral("SELECT section, MIN(ordre) AS premier FROM reglages WHERE application_pli = ?"
                                         " GROUP BY section_pli ORDER BY premier"),
                          {plier(application)});
    while (q.next())
        sections.append(q.value(0).toString());
    return sections;
}

QStringList ReglagesRegistre::ListeApplications() const
{
    QStringList applications;
    if (!m_utilisable || !pret())
        return applications;
    const AttenteLecture attente(connexion(), m_attenteMs, attenteFenetreMs, m_occupe.load());
    QSqlQuery q = requete(connexion(),
                          QStringLiteral("SELECT application, MIN(ordre) AS premier FROM reglages"
                                         " GROUP BY application_pli ORDER BY premier"),
                          {});
    while (q.next())
        applications.append(q.value(0).toString());
    return applications;
}
