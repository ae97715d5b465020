#pragma once
#include "ErreurBase.h"

#include <QString>
#include <QStringList>

class QSqlDatabase;

// The shape a text database must have, checked on an open connection:
// every table a chapter table (Rpage, Texte) or the stamp table (MAJ),
// whose rows can be told by their row number; no view and no trigger.
// Table names reach SQL only quoted.
namespace SchemaBase {
// The stamp table's name.
QString tableMaj();
bool estMaj(const QString& nom);
// A table name quoted for SQL.
QString guillemets(const QString& nom);
// The columns of a table, in lower case.
QStringList colonnes(const QSqlDatabase& db, const QString& table);
// True when the rows of a table can be told by their row number: the table
// has one (it is not WITHOUT ROWID) and none of its own columns takes one of
// the names SQLite gives it (rowid, oid, _rowid_), which would then mean the
// column and no longer the row ("UPDATE ... WHERE rowid = 1" rewriting every
// row whose column holds 1).
bool lignesAdressables(const QSqlDatabase& db, const QString& table, const QStringList& champs);
// The base's shape as above; the refusal (PasUneBase) names what is wrong.
ErreurBase verifier(const QSqlDatabase& db, const QString& chemin);
}
