/*
 * Compares a text's length with BaseTexte::tailleMaxTexte and builds the French notice shown
 * instead of a refused text; a text exactly at the limit is accepted.
 */
#include "TexteTropLong.h"
#include "BaseTexte.h"

namespace TexteTropLong {

bool refuse(qsizetype taille)
{
    return taille > BaseTexte::tailleMaxTexte;
}

QString avis(qsizetype taille)
{
    return QStringLiteral("Le texte de cette vue est trop long pour être affiché (%1 caractères, au plus %2).")
        .arg(taille)
        .arg(BaseTexte::tailleMaxTexte);
}
}
