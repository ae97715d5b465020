/*
 * Replaces occurrences of one text by another in a copy, from a 1-based start, up to a count,
 * either exactly or ignoring case.
 */
#include "RemplaceTexte.h"

#include <stdexcept>

QString RemplaceTexte(const QString& texte, const QString& cherche, const QString& remplace, int debut,
                      int nombre, int mode)
{
    if (cherche.isEmpty())
        throw std::invalid_argument("RemplaceTexte : texte cherché vide");
    if (debut < 1)
        debut = 1;
    const Qt::CaseSensitivity casse = mode == 1 ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString copie = texte;
    qsizetype position = debut - 1;
    int faits = 0;
    while (position <= copie.size()) {
        const qsizetype trouve = copie.indexOf(cherche, position, casse);
        if (trouve < 0)
            break;
        copie.replace(trouve, cherche.size(), remplace);
        // Searching resumes after the inserted text: "abab", "b" to "bb" gives "abbabb".
        position = trouve + remplace.size();
        if (++faits == nombre)
            break;
    }
    // Text before debut is never changed, so the cut falls at the same index.
    return debut > 1 ? copie.mid(debut - 1) : copie;
}
