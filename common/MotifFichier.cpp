#include "MotifFichier.h"

namespace MotifFichier {

QStringList filtres(const QString& motif)
{
    QStringList sortie;
    for (const QString& m : motif.split(u';', Qt::SkipEmptyParts)) {
        const QString t = m.trimmed();
        if (t.isEmpty())
            continue;
        // "*.*" becomes "*" so that names without a dot match too; " *.SQD ; *.TXT" gives "*.SQD"
        // and "*.TXT".
        sortie << (t == QStringLiteral("*.*") ? QStringLiteral("*") : t);
    }
    return sortie;
}

bool aDesJokers(const QString& texte)
{
    return texte.contains(u'*') || texte.contains(u'?');
}

}
