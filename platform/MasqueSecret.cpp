#include "MasqueSecret.h"

namespace MasqueSecret {

namespace {
// A character that glues a value to the text around it: part of a word, a
// number or a path.
bool colle(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == u'_' || c == u'-' || c == u'/' || c == u'\\';
}
}

QString masquer(const QString& texte, const QString& secret)
{
    if (secret.isEmpty())
        return texte;
    QString resultat;
    qsizetype depuis = 0;
    for (qsizetype i = texte.indexOf(secret); i >= 0; i = texte.indexOf(secret, i + 1)) {
        if (i < depuis)
            continue;
        const qsizetype fin = i + secret.size();
        const bool seul = (i == 0 || !colle(texte[i - 1])) && (fin == texte.size() || !colle(texte[fin]));
        if (!seul)
            continue;
        resultat += QStringView(texte).mid(depuis, i - depuis);
        resultat += QStringLiteral("***");
        depuis = fin;
    }
    resultat += QStringView(texte).mid(depuis);
    return resultat;
}

}
