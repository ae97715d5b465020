#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

// The last-change stamp of a text database (table MAJ, field MAJ): the short
// date, " à ", the time, as the French locale writes them
// ("14/12/2026 à 08:15:00").
namespace TamponMAJ {
QString pour(const QDateTime& moment);
// The stamp of now (Horloge).
QString maintenant();
}

// Reads a stamp back: the text before the first "à" as a date, the text after
// it as a time. No value when either part cannot be read; the readers count
// such a stamp as older than any real one.
std::optional<QDateTime> LitTamponMAJ(const QString& tampon);
