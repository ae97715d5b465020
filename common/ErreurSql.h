#pragma once
#include "ErreurBase.h"

#include <QString>

class QSqlError;

// The failures of a text database told in French: the engine's errors
// (SQLite's result codes, extended ones included) put in a sentence that
// says what happened to the base, and the refusals the base's own checks
// give. No English text of the engine reaches the author but as the
// detail of a case no sentence covers.
namespace ErreurSql {
// The file is no text database (`detail`: what was found, when known).
QString pasUneBase(const QString& chemin, const QString& detail = QString());
QString tableAbsente(const QString& table);
QString occupee(const QString& chemin);
// The refusal of a change (`quoi`: "modifiée", "compactée"...) to a base
// that is read-only as a file.
QString lectureSeule(const QString& chemin, const QString& quoi);
// The refusal of a change to a base whose file left its place after
// opening (moved or deleted; with `remplacee`, another file in its place),
// to follow "<what> : " (lower case first).
QString quittee(const QString& chemin, bool remplacee);
// An engine's error met while doing `quoi` on the base `chemin`.
ErreurBase depuis(const QSqlError& e, const QString& quoi, const QString& chemin);
}
