/*
 * Wraps one Qt SQLite connection registered under a generated unique name. The destructor closes
 * it by that name unless liberer emptied the name first; the new owner then calls fermer or
 * fermerDerriere itself. transaction brackets a callback between BEGIN IMMEDIATE and COMMIT,
 * rolling back on any failure.
 */
#include "ConnexionBase.h"
#include "ErreurSql.h"
#include "TravauxOrphelins.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

ConnexionBase::ConnexionBase()
    : m_nom(QStringLiteral("basetexte-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

ConnexionBase::~ConnexionBase()
{
    fermer(m_nom);
}

QString ConnexionBase::liberer()
{
    // After liberer the name is empty, so the destructor's fermer returns at once.
    QString nom = m_nom;
    m_nom.clear();
    return nom;
}

ErreurBase ConnexionBase::ouvrir(const QString& natif, bool lectureSeule, int attenteMs)
{
    QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_nom);
    base.setDatabaseName(natif);
    // Example: 5000 ms, read-only, gives "QSQLITE_BUSY_TIMEOUT=5000;QSQLITE_OPEN_READONLY".
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attenteMs);
    if (lectureSeule)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    base.setConnectOptions(options);
    // On failure the connection stays registered under m_nom; the destructor still removes it.
    if (!base.open())
        return ErreurSql::depuis(base.lastError(), QStringLiteral("Ouverture impossible"), natif);
    QSqlQuery q(base);
    // A base that comes from elsewhere runs none of its own code.
    q.exec(QStringLiteral("PRAGMA trusted_schema = OFF"));
    return {};
}

bool ConnexionBase::transaction(const QSqlDatabase& db, const std::function<bool()>& corps, QSqlError* erreur)
{
    {
        QSqlQuery debut(db);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, so a busy base waits or fails here,
        // before corps has done anything.
        if (!debut.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
            *erreur = debut.lastError();
            return false;
        }
    }
    // When corps answers false, `erreur` is left as it was.
    bool ok = corps();
    if (ok) {
        QSqlQuery fin(db);
        if (!fin.exec(QStringLiteral("COMMIT"))) {
            *erreur = fin.lastError();
            ok = false;
        }
    }
    if (!ok) {
        QSqlQuery annule(db);
        // The rollback's own result is ignored; it also runs after a failed COMMIT.
        annule.exec(QStringLiteral("ROLLBACK"));
    }
    return ok;
}

void ConnexionBase::fermer(const QString& nom)
{
    if (nom.isEmpty())
        return;
    {
        // The handle lives only in this scope, so no copy is held when removeDatabase runs; Qt
        // warns about a connection still in use otherwise.
        QSqlDatabase base = QSqlDatabase::database(nom, false);
        if (base.isValid()) {
            if (const auto passage = Passage::appel())
                passage(base.databaseName());
            base.close();
        }
    }
    QSqlDatabase::removeDatabase(nom);
}

void ConnexionBase::fermerDerriere(const QString& nom, std::function<void()> ensuite)
{
    QSqlDatabase base = nom.isEmpty() ? QSqlDatabase() : QSqlDatabase::database(nom, false);
    QSqlDriver* pilote = base.isValid() ? base.driver() : nullptr;
    // The worker holds the only handle of the connection but the engine's
    // own list: once it has closed it and let its handle go, the removal
    // frees the connection there, on the thread its driver was given to.
    QThread* fil = QThread::create(
        [nom, base = std::move(base), ensuite = std::move(ensuite), passage = Passage::appel()]() mutable {
            if (base.isValid()) {
                if (passage)
                    passage(base.databaseName());
                base.close();
                // The worker drops its handle before removal, for the same reason as in fermer.
                base = QSqlDatabase();
                QSqlDatabase::removeDatabase(nom);
            }
            if (ensuite)
                ensuite();
        });
    fil->setObjectName(QStringLiteral("ConnexionBase"));
    // The driver is moved to the worker, so the close and the removal run on the thread that owns
    // the driver.
    if (pilote)
        pilote->moveToThread(fil);
    fil->start();
    // Adopted, so the program's end waits for the close within its bound.
    TravauxOrphelins::adopter(fil);
}
