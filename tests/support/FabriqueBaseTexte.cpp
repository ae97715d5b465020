/*
 * Writes and reads SQLite files directly for tests, each call on its own connection. avecConnexion
 * opens a connection under a fresh unique name, runs the given body on it, and through the Fin
 * guard closes and removes that connection however the body ends, so no call shares or leaks one.
 * creer replaces the file and builds the chapter tables and the MAJ stamp; requete runs one
 * statement and flattens its rows into text lines.
 */
#include "FabriqueBaseTexte.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

namespace FabriqueBaseTexte {

namespace {
template<class F>
auto avecConnexion(const QString& natif, F&& corps)
{
    // A UUID per call lets calls on the same file coexist without clashing connection names.
    const QString nom = QStringLiteral("fabrique-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    struct Fin {
        QString nom;
        ~Fin()
        {
            {
                QSqlDatabase db = QSqlDatabase::database(nom, false);
                if (db.isValid())
                    db.close();
            }
            QSqlDatabase::removeDatabase(nom);
        }
    } fin{nom};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom);
    db.setDatabaseName(natif);
    // Waits up to five seconds on a lock held elsewhere instead of failing at once.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // The result is not checked here; creer tests isOpen, and in requete a closed base makes exec
    // fail.
    db.open();
    return corps(db);
}

QString quote(const QString& nom)
{
    // Doubles inner quotes: a"b becomes "a""b".
    return u'"' + QString(nom).replace(u'"', QStringLiteral("\"\"")) + u'"';
}
}

bool creer(const QString& natif, const QList<Table>& tables, const std::optional<QString>& tampon)
{
    // Removing first makes the tables go into a new file instead of being added to an old one.
    QFile::remove(natif);
    QDir().mkpath(QFileInfo(natif).absolutePath());
    return avecConnexion(natif, [&](QSqlDatabase& db) {
        if (!db.isOpen())
            return false;
        QSqlQuery q(db);
        // Once a step fails, ok stays false and each later prepare or exec is skipped.
        bool ok = q.exec(QStringLiteral("PRAGMA user_version = 1"));
        for (const Table& t : tables) {
            ok = ok && q.exec(QStringLiteral("CREATE TABLE %1 (Rpage VARCHAR(100), Texte TEXT)").arg(quote(t.nom)));
            for (const Ligne& l : t.lignes) {
                ok = ok && q.prepare(QStringLiteral("INSERT INTO %1 (Rpage, Texte) VALUES (?, ?)").arg(quote(t.nom)));
                q.addBindValue(l.rpage);
                // A row without texte binds a typed null string, stored as SQL NULL.
                q.addBindValue(l.texte ? QVariant(*l.texte) : QVariant(QMetaType::fromType<QString>()));
                ok = ok && q.exec();
            }
        }
        if (tampon) {
            ok = ok && q.exec(QStringLiteral("CREATE TABLE MAJ (MAJ VARCHAR(100))"));
            ok = ok && q.prepare(QStringLiteral("INSERT INTO MAJ (MAJ) VALUES (?)"));
            q.addBindValue(*tampon);
            ok = ok && q.exec();
        }
        return ok;
    });
}

QStringList requete(const QString& natif, const QString& sql, const QVariantList& valeurs)
{
    // Checked before connecting, since SQLite would otherwise create an empty file at that path.
    if (!QFileInfo::exists(natif))
        return {QStringLiteral("ERREUR: fichier absent")};
    return avecConnexion(natif, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& v : valeurs)
            q.addBindValue(v);
        if (!q.exec())
            return QStringList{QStringLiteral("ERREUR: ") + q.lastError().text()};
        QStringList lignes;
        while (q.next()) {
            QStringList colonnes;
            for (int i = 0; i < q.record().count(); ++i)
                colonnes << (q.value(i).isNull() ? QStringLiteral("<NULL>") : q.value(i).toString());
            lignes << colonnes.join(u'|');
        }
        return lignes;
    });
}

QString rtf(const QString& texte)
{
    // texte goes in as given, with no escaping of backslashes or braces.
    return QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1036{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}\r\n"
                          "\\viewkind4\\uc1\\pard\\f0\\fs20 %1\\par\r\n}\r\n")
        .arg(texte);
}

}
