#include "ErreurSql.h"
#include "BaseTexte.h"
#include "EchecEcriture.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The SQLite result code Qt reports, as a number (0 when none).
int codeSqlite(const QSqlError& e)
{
    return e.nativeErrorCode().toInt();
}

QString natifDe(const QString& chemin)
{
    return QFileInfo(chemin).isAbsolute() ? chemin : BaseTexte::natif(chemin);
}

// The name of the base's log, shared-memory or rollback file when it lies
// beside the base as a link, which the engine refuses to follow; empty
// when none does.
QString compagnonEnLien(const QString& chemin)
{
    const QString natif = natifDe(chemin);
    if (natif.isEmpty())
        return QString();
    for (const QString& suffixe : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        if (QFileInfo(natif + suffixe).isSymLink())
            return QFileInfo(natif).fileName() + suffixe;
    return QString();
}

// The base's folder that refuses the running user a new file now, named as
// the author knows it with the reason, in the words of any other file the
// programs cannot write there ("le dossier « C:\Bases » ne peut pas être
// écrit : accès refusé."); empty when the folder is not there or takes
// new files.
QString dossierRefuse(const QString& chemin)
{
    const QString natif = natifDe(chemin);
    if (natif.isEmpty())
        return QString();
    const QString dossier = QFileInfo(natif).absolutePath();
    const QByteArray nom = QFile::encodeName(dossier);
    if (!QFileInfo(dossier).isDir() || ::faccessat(AT_FDCWD, nom.constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return QString();
    const int refus = errno;
    QString phrase = EchecEcriture::phrase(natif, chemin, qt_error_string(refus));
    phrase[0] = phrase[0].toLower();
    return phrase;
}
}

QString ErreurSql::pasUneBase(const QString& chemin, const QString& detail)
{
    QString m = QStringLiteral("Ce fichier n'est pas une base de donnée valide : %1").arg(chemin);
    if (!detail.isEmpty())
        m += QStringLiteral(" (%1)").arg(detail);
    return m;
}

QString ErreurSql::tableAbsente(const QString& table)
{
    return QStringLiteral("La table %1 n'existe pas dans la base de donnée.").arg(table);
}

QString ErreurSql::occupee(const QString& chemin)
{
    return QStringLiteral(
               "La base de donnée %1 est utilisée par un autre programme. Réessayez quand il l'aura libérée.")
        .arg(chemin);
}

QString ErreurSql::lectureSeule(const QString& chemin, const QString& quoi)
{
    return QStringLiteral("La base de donnée %1 est en lecture seule : elle ne peut pas être %2.").arg(chemin, quoi);
}

QString ErreurSql::quittee(const QString& chemin, bool remplacee)
{
    return remplacee
               ? QStringLiteral("la base de donnée %1 a été remplacée par un autre fichier depuis son ouverture : "
                                "elle ne peut plus être modifiée.")
                     .arg(chemin)
               : QStringLiteral("la base de donnée %1 a été déplacée ou supprimée depuis son ouverture : elle ne "
                                "peut plus être modifiée.")
                     .arg(chemin);
}

ErreurBase ErreurSql::depuis(const QSqlError& e, const QString& quoi, const QString& chemin)
{
    const int code = codeSqlite(e) & 0xFF;
    const QString detail = e.databaseText().isEmpty() ? e.text() : e.databaseText();
    switch (code) {
    case 5: // SQLITE_BUSY
        return {CodeBase::BaseOccupee, ErreurSql::occupee(chemin)};
    case 6: // SQLITE_LOCKED
        return {CodeBase::TableOccupee,
                QStringLiteral("%1 : la table est en cours d'utilisation (%2).").arg(quoi, detail)};
    case 8: // SQLITE_READONLY, told by its extended code when there is one
        switch (codeSqlite(e)) {
        case 1032: // the file moved
            return {CodeBase::LectureSeule, QStringLiteral("%1 : %2").arg(quoi, ErreurSql::quittee(chemin, false))};
        case 264:
        case 520:
        case 776:
        case 1288:
        case 1544: // the engine's companion files cannot be made beside it
            if (const QString dossier = dossierRefuse(chemin); !dossier.isEmpty())
                return {CodeBase::LectureSeule, QStringLiteral("%1 : %2").arg(quoi, dossier)};
            return {
                CodeBase::LectureSeule,
                QStringLiteral("%1 : le dossier de la base de donnée %2 ne peut pas être modifié.").arg(quoi, chemin)};
        default: break;
        }
        return {CodeBase::LectureSeule,
                QStringLiteral("%1 : la base de donnée %2 ne peut pas être modifiée : elle n'a pu être ouverte qu'en "
                               "lecture (ses droits ou son disque ne permettent pas de l'écrire).")
                    .arg(quoi, chemin)};
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return {CodeBase::PasUneBase, ErreurSql::pasUneBase(chemin, detail)};
    case 14: // SQLITE_CANTOPEN
        if (const QString lien = compagnonEnLien(chemin); !lien.isEmpty())
            return {CodeBase::Autre,
                    QStringLiteral("%1 : le fichier %2 de la base de donnée %3 est un lien, qui n'est pas suivi.")
                        .arg(quoi, lien, chemin)};
        return {CodeBase::Autre,
                QStringLiteral("%1 : un fichier de la base de donnée %2 ne peut pas être ouvert.").arg(quoi, chemin)};
    case 13: // SQLITE_FULL
        return {CodeBase::Autre, QStringLiteral("%1 : disque plein (%2).").arg(quoi, chemin)};
    default: break;
    }
    if (detail.contains(QStringLiteral("no such table"), Qt::CaseInsensitive))
        return {CodeBase::TableAbsente, QStringLiteral("%1 : table absente (%2).").arg(quoi, detail)};
    return {CodeBase::Autre, QStringLiteral("%1 : %2 (%3).").arg(quoi, detail, chemin)};
}
