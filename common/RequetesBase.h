#pragma once
#include "BaseTexte.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QSqlDatabase;
class QSqlError;

// The statements a text database runs (see BaseTexte), on an open
// connection: a table name reaches the SQL only quoted, every value is
// bound. Each one answers false (or no value) when the engine fails, with
// `erreur` set to the engine's error; the checks of names and fields, the
// transactions and the messages are the caller's.
namespace RequetesBase {
// Whether the table is there (its name compared without regard to case).
std::optional<bool> existe(const QSqlDatabase& db, const QString& nom, QSqlError* erreur);
// The tables: without `duMoteur`, all but the engine's own, in name order
// without regard to case; with it, the engine's own ("sqlite_...") only.
std::optional<QStringList> tables(const QSqlDatabase& db, bool duMoteur, QSqlError* erreur);
std::optional<qint64> compter(const QSqlDatabase& db, const QString& table, QSqlError* erreur);
// A chapter table (Rpage, Texte), or the stamp table when `nom` is MAJ.
bool creerTable(const QSqlDatabase& db, const QString& nom, QSqlError* erreur);
bool supprimerTable(const QSqlDatabase& db, const QString& nom, QSqlError* erreur);

// The entry's first row: no inner value when the table has none.
std::optional<std::optional<LigneTexte>> ligne(const QSqlDatabase& db, const RequeteTexte& requete, QSqlError* erreur);
// Every row, in stored order.
std::optional<QList<LigneTexte>> lignes(const QSqlDatabase& db, const QString& table, QSqlError* erreur);
// A new row; its row number.
std::optional<qint64> ajouter(const QSqlDatabase& db, const QString& table, const QString& rpage,
                              const std::optional<QString>& texte, QSqlError* erreur);
// Row `id` takes the entry and the text.
bool reecrire(const QSqlDatabase& db, const QString& table, qint64 id, const QString& rpage, const QString& texte,
              QSqlError* erreur);
// Row `id` takes the entry, its text unchanged.
bool recle(const QSqlDatabase& db, const QString& table, qint64 id, const QString& rpage, QSqlError* erreur);
bool effacer(const QSqlDatabase& db, const QString& table, qint64 id, QSqlError* erreur);

// The stamp table's first row: whether there is one, and its value (none
// when Null).
struct Tampon {
    bool ligne = false;
    std::optional<QString> valeur;
};
std::optional<Tampon> lireTampon(const QSqlDatabase& db, QSqlError* erreur);
// The stamp table's first row takes `tampon`; a table without row gets it.
bool ecrireTampon(const QSqlDatabase& db, const QString& tampon, QSqlError* erreur);
}
