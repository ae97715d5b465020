#include "ReglagesRegistre.h"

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
#include <atomic>
#include <memory>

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
    else if (m_lectureSeule)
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
        db.setConnectOptions(m_options);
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

bool ReglagesRegistre::ouvrir()
{
    const QFileInfo info(m_fichier);
    if (!QDir().mkpath(info.absolutePath())) {
        noterErreur(QStringLiteral("Dossier des réglages impossible à créer"), info.absolutePath());
        return false;
    }
    if (!info.exists()) {
        // Created empty and private before SQLite sees it: passwords may live here.
        QFile f(m_fichier);
        if (!f.open(QIODevice::WriteOnly)) {
            noterErreur(QStringLiteral("Fichier des réglages impossible à créer"), f.errorString());
            return false;
        }
        f.close();
        QFile::setPermissions(m_fichier, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    } else {
        // Kept private: group and others lose their rights; the owner's stay
        // as the user set them (a store made read-only stays read-only).
        const QFileDevice::Permissions avant = QFile::permissions(m_fichier);
        const QFileDevice::Permissions prive = avant
            & ~(QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                | QFileDevice::WriteOther | QFileDevice::ExeOther);
        if (prive != avant)
            QFile::setPermissions(m_fichier, prive);
        m_lectureSeule = !(avant & QFileDevice::WriteOwner) || !QFileInfo(m_fichier).isWritable();
    }

    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
    db.setDatabaseName(m_fichier);
    m_options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1%2")
                    .arg(m_attenteMs)
                    .arg(m_lectureSeule ? QStringLiteral(";QSQLITE_OPEN_READONLY") : QString());
    db.setConnectOptions(m_options);
    if (!db.open()) {
        noterErreur(QStringLiteral("Fichier des réglages impossible à ouvrir"), db.lastError().text());
        return false;
    }
    QSqlQuery q(db);
    if (!m_lectureSeule
        && !q.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS reglages ("
            " ordre INTEGER PRIMARY KEY AUTOINCREMENT,"
            " application TEXT NOT NULL, application_pli TEXT NOT NULL,"
            " section TEXT NOT NULL, section_pli TEXT NOT NULL,"
            " cle TEXT NOT NULL, cle_pli TEXT NOT NULL,"
            " valeur TEXT NOT NULL,"
            " UNIQUE (application_pli, section_pli, cle_pli))"))) {
        noterErreur(QStringLiteral("Fichier des réglages illisible"), q.lastError().text());
        return false;
    }
    // A file that holds some other table of that name is not ours.
    if (!q.exec(QStringLiteral("SELECT ordre, application, application_pli, section, section_pli, cle, cle_pli, valeur FROM reglages LIMIT 1"))) {
        noterErreur(QStringLiteral("Fichier des réglages illisible"), q.lastError().text());
        return false;
    }
    // A file that opens may still have damaged pages: every read of them
    // would answer its default and every write would fail. Checked whole.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) {
        noterErreur(QStringLiteral("Fichier des réglages illisible"), q.lastError().text());
        return false;
    }
    if (q.value(0).toString() != u"ok") {
        noterErreur(QStringLiteral("Fichier des réglages abîmé"), q.value(0).toString());
        return false;
    }
    q.finish();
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
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("SELECT valeur FROM reglages WHERE application_pli = ? AND section_pli = ? AND cle_pli = ?"),
        {plier(application), plier(section), plier(cle)});
    if (!q.isActive()) {
        noterErreur(QStringLiteral("Lecture des réglages impossible"), q.lastError().text());
        return defaut;
    }
    return q.next() ? q.value(0).toString() : defaut;
}

bool ReglagesRegistre::EcritReglage(const QString& application, const QString& section, const QString& cle,
                                    const QString& valeur)
{
    if (!m_utilisable || m_lectureSeule)
        return false;
    // One statement, so one transaction: a value written by another program
    // at the same moment is never lost, the later write simply wins.
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("INSERT INTO reglages (application, application_pli, section, section_pli, cle, cle_pli, valeur)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)"
                       " ON CONFLICT (application_pli, section_pli, cle_pli) DO UPDATE SET valeur = excluded.valeur"),
        // A null text (a cancelled input box) is stored as the empty text it stands for.
        {application, plier(application), section, plier(section), cle, plier(cle),
         valeur.isNull() ? QStringLiteral("") : valeur});
    if (!q.isActive()) {
        noterErreur(QStringLiteral("Écriture des réglages impossible"), q.lastError().text());
        return false;
    }
    return true;
}

std::optional<ReglagesRegistre::Paires> ReglagesRegistre::ListeReglages(const QString& application,
                                                                        const QString& section) const
{
    if (!m_utilisable)
        return std::nullopt;
    QSqlQuery q = requete(
        connexion(),
        QStringLiteral("SELECT cle, valeur FROM reglages WHERE application_pli = ? AND section_pli = ? ORDER BY ordre"),
        {plier(application), plier(section)});
    if (!q.isActive()) {
        noterErreur(QStringLiteral("Lecture des réglages impossible"), q.lastError().text());
        return std::nullopt;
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
    if (!m_utilisable || m_lectureSeule)
        return false;
    QVariantList liees;
    for (const QString& v : valeurs)
        liees.append(plier(v));
    QSqlQuery q = requete(connexion(), QStringLiteral("DELETE FROM reglages WHERE ") + condition, liees);
    if (!q.isActive()) {
        noterErreur(QStringLiteral("Effacement des réglages impossible"), q.lastError().text());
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
    if (!m_utilisable)
        return sections;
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
    if (!m_utilisable)
        return applications;
    QSqlQuery q = requete(connexion(),
                          QStringLiteral("SELECT application, MIN(ordre) AS premier FROM reglages"
                                         " GROUP BY application_pli ORDER BY premier"),
                          {});
    while (q.next())
        applications.append(q.value(0).toString());
    return applications;
}
