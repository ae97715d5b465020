/*
 * Checks a text database's schema: verifier walks sqlite_schema and accepts only indexes, the
 * stamp table MAJ (any case) with its column, and ATA chapter tables with Rpage and Texte, each
 * with a usable rowid. colonnes gives the lower-cased column names verifier compares, and
 * guillemets quotes every table name put into SQL.
 */
#include "SchemaBase.h"
#include "BaseTexte.h"
#include "ErreurSql.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

QString SchemaBase::tableMaj()
{
    return QStringLiteral("MAJ");
}

bool SchemaBase::estMaj(const QString& nom)
{
    return nom.compare(tableMaj(), Qt::CaseInsensitive) == 0;
}

QString SchemaBase::guillemets(const QString& nom)
{
    // Doubles each inner quote: a"b becomes "a""b".
    return u'"' + QString(nom).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QStringList SchemaBase::colonnes(const QSqlDatabase& db, const QString& table)
{
    QStringList noms;
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(SchemaBase::guillemets(table))))
        while (q.next())
            noms << q.value(1).toString().toLower();
    return noms;
}

bool SchemaBase::lignesAdressables(const QSqlDatabase& db, const QString& table, const QStringList& champs)
{
    // A column named like a rowid alias hides the real rowid, so rowid-based edits would reach
    // that column instead.
    for (const QString& alias : {QStringLiteral("rowid"), QStringLiteral("oid"), QStringLiteral("_rowid_")})
        if (champs.contains(alias))
            return false;
    QSqlQuery q(db);
    // Fails on a table declared WITHOUT ROWID, which has no rowid.
    return q.exec(QStringLiteral("SELECT rowid FROM %1 LIMIT 0").arg(SchemaBase::guillemets(table)));
}

ErreurBase SchemaBase::verifier(const QSqlDatabase& db, const QString& chemin)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT type, name FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")))
        return ErreurSql::depuis(q.lastError(), QStringLiteral("Lecture impossible"), chemin);
    QList<QPair<QString, QString>> objets;
    while (q.next())
        objets.append({q.value(0).toString(), q.value(1).toString()});
    if (q.lastError().isValid())
        return ErreurSql::depuis(q.lastError(), QStringLiteral("Lecture impossible"), chemin);
    // Rows are gathered and the query finished before colonnes runs further queries on the
    // connection.
    q.finish();
    for (const auto& [type, nom] : objets) {
        if (type == QStringLiteral("index"))
            continue;
        if (type != QStringLiteral("table"))
            return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin, QStringLiteral("%1 %2").arg(type, nom))};
        const QStringList champs = SchemaBase::colonnes(db, nom);
        const bool bonne = (SchemaBase::estMaj(nom)
                                ? champs.contains(QStringLiteral("maj"))
                                : BaseTexte::nomDeTableAta(nom) && champs.contains(QStringLiteral("rpage"))
                                      && champs.contains(QStringLiteral("texte")))
                           && SchemaBase::lignesAdressables(db, nom, champs);
        if (!bonne)
            return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin, QStringLiteral("table %1").arg(nom))};
    }
    return {};
}
