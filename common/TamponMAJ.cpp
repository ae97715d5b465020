/*
 * Writes and reads the last-change stamp: the date and the time go through LocaleSysteme and are
 * joined by " à ", and LitTamponMAJ splits the text at the first "à" and parses each side back.
 */
#include "TamponMAJ.h"
#include "Horloge.h"
#include "LocaleSysteme.h"

namespace TamponMAJ {

QString pour(const QDateTime& moment)
{
    return LocaleSysteme::dateCourte(moment.date()) + QStringLiteral(" à ") + LocaleSysteme::heure(moment.time());
}

QString maintenant()
{
    return pour(Horloge::maintenant());
}

}

std::optional<QDateTime> LitTamponMAJ(const QString& tampon)
{
    const qsizetype a = tampon.indexOf(u'à');
    if (a < 0)
        return std::nullopt;
    const QDate date = LocaleSysteme::lireDateCourte(tampon.left(a).trimmed());
    if (!date.isValid())
        return std::nullopt;
    const QString texteHeure = tampon.mid(a + 1).trimmed();
    QTime heure;
    // The patterns are tried in order and the first valid one wins, so "08:15:00", "08:15" and
    // "08h15" are all read.
    for (const char* motif : {"H:mm:ss", "H:mm", "H'h'mm"}) {
        heure = QTime::fromString(texteHeure, QString::fromLatin1(motif));
        if (heure.isValid())
            break;
    }
    if (!heure.isValid())
        return std::nullopt;
    return QDateTime(date, heure);
}
