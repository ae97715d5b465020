/*
 * Each text-database statement runs on the caller's open connection through one QSqlQuery per
 * call, with table names quoted by SchemaBase::guillemets and values bound. Every failure goes
 * through fait, which copies the query's error into `erreur`; an empty optional means that
 * failure, unlike an empty answer. Row reads share ligneLue and its column order rowid, Rpage,
 * Texte. The stamp table MAJ is read and written only at its lowest rowid.
 */
#include "RequetesBase.h"
#include "SchemaBase.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// An empty string counts as ASCII, so it takes the SQL comparison.
bool estAscii(const QString& texte)
{
    for (QChar c : texte)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// A Null Texte is not assigned, so `texte` keeps its default value rather than becoming an empty
// string.
LigneTexte ligneLue(const QSqlQuery& q)
{
    LigneTexte l;
    l.id = q.value(0).toLongLong();
    l.rpage = q.value(1).toString();
    if (!q.value(2).isNull())
        l.texte = q.value(2).toString();
    return l;
}

// False, with the query's error, when it failed.
bool fait(bool ok, const QSqlQuery& q, QSqlError* erreur)
{
    // Only failure writes `erreur`, so a success leaves whatever the caller stored there.
    if (!ok)
        *erreur = q.lastError();
    return ok;
}

// One statement on a table (its name put in for %1), its values bound.
bool executer(QSqlQuery& q, const QString& sql, const QString& table, const QVariantList& valeurs, QSqlError* erreur)
{
    // Quoting keeps a name holding a double quote one identifier; values bind by position, in list
    // order.
    q.prepare(sql.arg(SchemaBase::guillemets(table)));
    for (const QVariant& v : valeurs)
        q.addBindValue(v);
    return fait(q.exec(), q, erreur);
}
}

// COLLATE NOCASE folds ASCII letters only: 'maj' finds MAJ, but non-ASCII names differing in case
// do not match.
std::optional<bool> RequetesBase::existe(const QSqlDatabase& db, const QString& nom, QSqlError* erreur)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    q.addBindValue(nom);
    if (!fait(q.exec(), q, erreur))
        return std::nullopt;
    return q.next();
}

std::optional<QStringList> RequetesBase::tables(const QSqlDatabase& db, bool duMoteur, QSqlError* erreur)
{
    QSqlQuery q(db);
    // The underscore is escaped because LIKE reads _ as any one character; unescaped, a table
    // 'sqliteX' would count as the engine's. The second sort key orders names equal without case,
    // such as 'Ab' and 'AB', the same way each time.
    const QString sql = duMoteur ? QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"
                                                  " AND name LIKE 'sqlite\\_%' ESCAPE '\\'")
                                 : QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table'"
                                                  " AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"
                                                  " ORDER BY name COLLATE NOCASE, name");
    if (!fait(q.exec(sql), q, erreur))
        return std::nullopt;
    QStringList noms;
    while (q.next())
        noms << q.value(0).toString();
    return noms;
}

std::optional<qint64> RequetesBase::compter(const QSqlDatabase& db, const QString& table, QSqlError* erreur)
{
    QSqlQuery q(db);
    if (!fait(q.exec(QStringLiteral("SELECT count(*) FROM %1").arg(SchemaBase::guillemets(table))) && q.next(), q,
              erreur))
        return std::nullopt;
    return q.value(0).toLongLong();
}

bool RequetesBase::creerTable(const QSqlDatabase& db, const QString& nom, QSqlError* erreur)
{
    QSqlQuery q(db);
    // Any case of MAJ creates the stamp table under the exact name MAJ with its single column.
    const QString sql = SchemaBase::estMaj(nom)
                            ? QStringLiteral("CREATE TABLE \"MAJ\" (\"MAJ\" VARCHAR(100))")
                            : QStringLiteral("CREATE TABLE %1 (\"Rpage\" VARCHAR(100), \"Texte\" TEXT)")
                                  .arg(SchemaBase::guillemets(nom));
    return fait(q.exec(sql), q, erreur);
}

bool RequetesBase::supprimerTable(const QSqlDatabase& db, const QString& nom, QSqlError* erreur)
{
    QSqlQuery q(db);
    return fait(q.exec(QStringLiteral("DROP TABLE %1").arg(SchemaBase::guillemets(nom))), q, erreur);
}

std::optional<std::optional<LigneTexte>> RequetesBase::ligne(const QSqlDatabase& db, const RequeteTexte& requete,
                                                             QSqlError* erreur)
{
    QSqlQuery q(db);
    const QString table = SchemaBase::guillemets(requete.ata);
    // SQLite folds the case of ASCII letters only: an entry with other
    // letters is compared here, row by row, as the program folds case.
    const bool ascii = estAscii(requete.entree);
    // Example: entry 'abc' lets SQLite pick the first row matching 'ABC'; entry 'été' reads every
    // row in rowid order and stops at the first whose Rpage matches under Qt's folding, such as
    // 'ÉTÉ'.
    if (ascii) {
        q.prepare(
            QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 WHERE Rpage = ? COLLATE NOCASE ORDER BY rowid LIMIT 1")
                .arg(table));
        q.addBindValue(requete.entree);
    } else {
        q.prepare(QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 ORDER BY rowid").arg(table));
    }
    if (!fait(q.exec(), q, erreur))
        return std::nullopt;
    // In the ASCII form at most one row comes back, already matching, so the first next() decides.
    while (q.next()) {
        const QString rpage = q.value(1).toString();
        if (!ascii && rpage.compare(requete.entree, Qt::CaseInsensitive) != 0)
            continue;
        return std::optional<LigneTexte>(ligneLue(q));
    }
    // Running out of rows can also mean a read error partway; only a clean end answers that no row
    // matched.
    if (!fait(!q.lastError().isValid(), q, erreur))
        return std::nullopt;
    return std::optional<LigneTexte>();
}

std::optional<QList<LigneTexte>> RequetesBase::lignes(const QSqlDatabase& db, const QString& table, QSqlError* erreur)
{
    QSqlQuery q(db);
    if (!fait(
            q.exec(
                QStringLiteral("SELECT rowid, Rpage, Texte FROM %1 ORDER BY rowid").arg(SchemaBase::guillemets(table))),
            q, erreur))
        return std::nullopt;
    QList<LigneTexte> toutes;
    while (q.next())
        toutes.append(ligneLue(q));
    return toutes;
}

std::optional<qint64> RequetesBase::ajouter(const QSqlDatabase& db, const QString& table, const QString& rpage,
                                            const std::optional<QString>& texte, QSqlError* erreur)
{
    QSqlQuery q(db);
    // A missing text binds as a Null QVariant, so the row stores Null, not an empty string.
    if (!executer(q, QStringLiteral("INSERT INTO %1 (Rpage, Texte) VALUES (?, ?)"), table,
                  {rpage, texte ? QVariant(*texte) : QVariant()}, erreur))
        return std::nullopt;
    return q.lastInsertId().toLongLong();
}

bool RequetesBase::reecrire(const QSqlDatabase& db, const QString& table, qint64 id, const QString& rpage,
                            const QString& texte, QSqlError* erreur)
{
    QSqlQuery q(db);
    // Bound in placeholder order: entry, text, rowid. An id with no row changes nothing and still
    // succeeds.
    return executer(q, QStringLiteral("UPDATE %1 SET Rpage = ?, Texte = ? WHERE rowid = ?"), table, {rpage, texte, id},
                    erreur);
}

bool RequetesBase::recle(const QSqlDatabase& db, const QString& table, qint64 id, const QString& rpage,
                         QSqlError* erreur)
{
    QSqlQuery q(db);
    // Only Rpage is set; Texte, Null or not, stays as stored.
    return executer(q, QStringLiteral("UPDATE %1 SET Rpage = ? WHERE rowid = ?"), table, {rpage, id}, erreur);
}

bool RequetesBase::effacer(const QSqlDatabase& db, const QString& table, qint64 id, QSqlError* erreur)
{
    QSqlQuery q(db);
    return executer(q, QStringLiteral("DELETE FROM %1 WHERE rowid = ?"), table, {id}, erreur);
}

std::optional<RequetesBase::Tampon> RequetesBase::lireTampon(const QSqlDatabase& db, QSqlError* erreur)
{
    QSqlQuery q(db);
    // With several rows, the lowest rowid is the stamp.
    if (!fait(q.exec(QStringLiteral("SELECT \"MAJ\" FROM \"MAJ\" ORDER BY rowid LIMIT 1")), q, erreur))
        return std::nullopt;
    Tampon t;
    // No row: ligne false, no valeur. A Null value: ligne true, still no valeur.
    t.ligne = q.next();
    if (t.ligne && !q.value(0).isNull())
        t.valeur = q.value(0).toString();
    return t;
}

bool RequetesBase::ecrireTampon(const QSqlDatabase& db, const QString& tampon, QSqlError* erreur)
{
    QSqlQuery q(db);
    // Targets the same row lireTampon reads; other rows stay as they are.
    q.prepare(QStringLiteral("UPDATE \"MAJ\" SET \"MAJ\" = ? WHERE rowid = (SELECT min(rowid) FROM \"MAJ\")"));
    q.addBindValue(tampon);
    if (!fait(q.exec(), q, erreur))
        return false;
    // Zero affected rows after a successful update means the table had no row.
    if (q.numRowsAffected() > 0)
        return true;
    // A table MAJ without its row gets it back.
    QSqlQuery ajout(db);
    ajout.prepare(QStringLiteral("INSERT INTO \"MAJ\" (\"MAJ\") VALUES (?)"));
    ajout.addBindValue(tampon);
    return fait(ajout.exec(), ajout, erreur);
}
