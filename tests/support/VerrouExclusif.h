/*
 * Opens its own SQLite connection under one fixed name and begins an exclusive transaction on the
 * given file; pris is true only when both the open and the BEGIN succeeded. liberer, which the
 * destructor also runs, rolls back and drops the connection.
 */
#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// Another program holding a whole text database for itself until released.
class VerrouExclusif {
public:
    explicit VerrouExclusif(const QString& natif)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", nom);
        db.setDatabaseName(natif);
        pris = db.open() && QSqlQuery(db).exec("BEGIN EXCLUSIVE");
    }
    ~VerrouExclusif() { liberer(); }
    VerrouExclusif(const VerrouExclusif&) = delete;
    VerrouExclusif& operator=(const VerrouExclusif&) = delete;
    void liberer()
    {
        // Once the connection has been removed, further calls return here, so a second liberer is
        // harmless.
        if (!QSqlDatabase::contains(nom))
            return;
        {
            // The handle is scoped so that it is gone before removeDatabase drops the connection.
            QSqlDatabase db = QSqlDatabase::database(nom);
            QSqlQuery(db).exec("ROLLBACK");
            db.close();
        }
        QSqlDatabase::removeDatabase(nom);
    }
    bool pris = false;

private:
    const QString nom = QStringLiteral("autre-programme");
};
