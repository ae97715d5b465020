/*
 * Checks, creates and compacts text database files. A cheap look at the header comes before any
 * engine connection, and engine errors and file-mode refusals are turned into ErreurBase values
 * with French messages. Each function opens its own ConnexionBase and closes it before returning.
 */
#include "FichierBaseTexte.h"
#include "BaseTexte.h"
#include "ConnexionBase.h"
#include "ErreurSql.h"
#include "SchemaBase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

ErreurBase FichierBaseTexte::examinerEnTete(const QString& natif, const QString& chemin)
{
    const QFileInfo info(natif);
    // A native path that is empty or points to nothing is reported as a missing file, not as a
    // non-base.
    if (natif.isEmpty() || !info.exists())
        return {CodeBase::FichierAbsent, QStringLiteral("Base de donnée introuvable : %1").arg(chemin)};
    if (!info.isFile())
        return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin)};
    QFile f(natif);
    if (!f.open(QIODevice::ReadOnly))
        return {CodeBase::Autre, QStringLiteral("Base de donnée illisible : %1 (%2)").arg(chemin, f.errorString())};
    const QByteArray entete = f.read(16);
    // SQLite's 16-byte header must match exactly. An empty or shorter file reads fewer bytes, so
    // it is refused here.
    if (entete != QByteArray("SQLite format 3\0", 16))
        return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin)};
    return {};
}

bool FichierBaseTexte::enLectureSeule(const QString& natif)
{
    // Only the owner's write bit is tested. For example, mode 0444 gives true even for a user who
    // could still write the file.
    return !(QFileInfo(natif).permissions() & QFileDevice::WriteOwner);
}

ErreurBase FichierBaseTexte::refusLectureSeule(const QString& chemin, const QString& quoi)
{
    return {CodeBase::LectureSeule, ErreurSql::lectureSeule(chemin, quoi)};
}

ErreurBase FichierBaseTexte::refusOccupee(const QString& chemin)
{
    return {CodeBase::BaseOccupee, ErreurSql::occupee(chemin)};
}

ErreurBase FichierBaseTexte::examiner(const QString& chemin)
{
    const QString cheminNatif = BaseTexte::natif(chemin);
    // The header check comes first, so that the engine never opens a file that is not a base.
    if (ErreurBase e = FichierBaseTexte::examinerEnTete(cheminNatif, chemin))
        return e;
    ConnexionBase connexion;
    if (ErreurBase e = connexion.ouvrir(cheminNatif, true, 2000))
        return e;
    QSqlQuery q(connexion.db());
    // quick_check answers a single row "ok" for a sound base; otherwise its rows describe the
    // problems.
    if (!q.exec(QStringLiteral("PRAGMA quick_check")))
        return ErreurSql::depuis(q.lastError(), QStringLiteral("Vérification impossible"), chemin);
    // Only the first problem row is kept as the detail. No row at all gives an empty verdict,
    // which is refused like any other result that is not "ok".
    const QString verdict = q.next() ? q.value(0).toString() : QString();
    // Releases the statement before SchemaBase::verifier runs its own queries on the same
    // connection.
    q.finish();
    if (verdict != QStringLiteral("ok"))
        return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin, verdict)};
    return SchemaBase::verifier(connexion.db(), chemin);
}

ErreurBase FichierBaseTexte::creer(const QString& chemin)
{
    const QString cheminNatif = BaseTexte::natif(chemin);
    if (cheminNatif.isEmpty())
        return {CodeBase::FichierAbsent, QStringLiteral("Chemin de base de donnée impossible : %1").arg(chemin)};
    // Refuses early without touching the disk. NewOnly below still covers a file that appears in
    // between.
    if (QFileInfo::exists(cheminNatif))
        return {CodeBase::FichierExistant,
                QStringLiteral("Cette base existe, je ne veux pas la supprimer : %1").arg(chemin)};
    // The result of mkpath is not checked: if the folders cannot be made, the open below fails and
    // gives the Autre error.
    QDir().mkpath(QFileInfo(cheminNatif).absolutePath());
    {
        QFile f(cheminNatif);
        // NewOnly: made here or not at all, never over a file that just came.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // A failed NewOnly open on an existing path means another writer got there first. That
            // is told apart from a genuine failure to create.
            if (f.exists())
                return {CodeBase::FichierExistant,
                        QStringLiteral("Cette base existe, je ne veux pas la supprimer : %1").arg(chemin)};
            return {CodeBase::Autre,
                    QStringLiteral("Base de donnée impossible à créer : %1 (%2)").arg(chemin, f.errorString())};
        }
    }
    ErreurBase e;
    {
        // The connection is scoped, so it is closed before the header is re-read and before any
        // removal of the file.
        ConnexionBase connexion;
        e = connexion.ouvrir(cheminNatif, false, 2000);
        if (!e) {
            // Writes the header: the file is a base, empty, from now on.
            QSqlQuery q(connexion.db());
            // Setting user_version forces the engine to write a page. An empty file becomes a
            // valid, empty base with a proper header.
            if (!q.exec(QStringLiteral("PRAGMA user_version = 1")))
                e = ErreurSql::depuis(q.lastError(), QStringLiteral("Base de donnée impossible à créer"), chemin);
        }
    }
    if (!e)
        e = FichierBaseTexte::examinerEnTete(cheminNatif, chemin);
    // Any failure removes the file. It was made here under NewOnly, so no one else's file is lost,
    // and a later creer does not find it as FichierExistant.
    if (e)
        QFile::remove(cheminNatif);
    return e;
}

ErreurBase FichierBaseTexte::copieCompacte(const QString& natif, const QString& chemin, const QString& copie)
{
    ConnexionBase connexion;
    // The base is opened for writing, with the default wait, so another program's lock shows up as
    // an error here.
    ErreurBase e = connexion.ouvrir(natif, false, BaseTexte::attenteParDefaut());
    if (!e)
        e = SchemaBase::verifier(connexion.db(), chemin);
    if (!e) {
        QSqlQuery q(connexion.db());
        // SQLite's VACUUM INTO writes only to a target that is missing or empty. The path is bound
        // as a parameter, so quotes in it need no escaping.
        q.prepare(QStringLiteral("VACUUM INTO ?"));
        q.addBindValue(copie);
        if (!q.exec())
            e = ErreurSql::depuis(q.lastError(), QStringLiteral("Compactage impossible"), chemin);
    }
    return e;
}
