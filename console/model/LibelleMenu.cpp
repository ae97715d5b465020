/*
 * Escapes and unescapes ampersands so that a menu caption shows a name literally.
 */
#include "LibelleMenu.h"

QString LibelleMenu::depuisNom(const QString& nom)
{
    QString l = nom;
    return l.replace(u'&', QStringLiteral("&&"));
}

QString LibelleMenu::versNom(const QString& libelle)
{
    QString n = libelle;
    return n.replace(QStringLiteral("&&"), QStringLiteral("&"));
}
