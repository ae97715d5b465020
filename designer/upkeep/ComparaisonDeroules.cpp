/*
 * Reads one copy of a course file into a Releve and compares the lines of two copies, with a
 * locale-formatted date for display.
 */
#include "ComparaisonDeroules.h"
#include "CarteLecteurs.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"

#include <QFileInfo>

namespace ComparaisonDeroules {

Releve relever(const QString& chemin)
{
    Releve r;
    const QString natif = versNatif(chemin);
    // An empty native path or an unreadable file leaves lu false and every other field unset.
    if (natif.isEmpty())
        return r;
    const std::optional<QStringList> lignes = FichierTexte::lireLignes(natif);
    if (!lignes)
        return r;
    r.lu = true;
    r.date = QFileInfo(natif).lastModified();
    r.lignes = *lignes;
    for (const QString& l : r.lignes)
        r.signes += l.size();
    return r;
}

std::optional<qsizetype> premiereDifference(const QStringList& premier, const QStringList& second)
{
    const qsizetype n = std::max(premier.size(), second.size());
    for (qsizetype i = 0; i < n; ++i) {
        // Past the end of the shorter list, the missing line is an empty string, so ["a", ""] and
        // ["a"] compare as identical.
        const QString a = i < premier.size() ? premier[i] : QString();
        const QString b = i < second.size() ? second[i] : QString();
        if (a.compare(b, Qt::CaseInsensitive) != 0)
            return i;
    }
    return std::nullopt;
}

QString texteDate(const QDateTime& date)
{
    return LocaleSysteme::dateCourte(date.date()) + u' ' + LocaleSysteme::heure(date.time());
}
}
