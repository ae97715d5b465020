/*
 * String helpers over Windows-form paths that take the first three characters as the drive part
 * ("C:\") and compare the rest without regard to case; nothing here touches the disk.
 */
#include "CheminsSurv.h"

#include <QStringList>

namespace CheminsSurv {

QString nomLecteur(const QString& chemin)
{
    return chemin.left(2).toLower();
}

bool estRacine(const QString& chemin)
{
    return chemin.size() <= 3;
}

bool memeSuite(const QString& a, const QString& b)
{
    return a.mid(3).compare(b.mid(3), Qt::CaseInsensitive) == 0;
}

bool memesFins(const QString& a, const QString& b)
{
    return a.right(3).compare(b.right(3), Qt::CaseInsensitive) == 0;
}

QString surLecteur(const QString& chemin, QChar lecteur)
{
    return QString(lecteur) + QStringLiteral(":\\") + chemin.mid(3);
}

QString nomACreer(const QString& chemin, const QString& actuel)
{
    // Walks the backslashes from last to first. For C:\AB\C the last backslash has one character
    // after it, so the one before, with four after it ("AB\C"), is taken.
    for (qsizetype i = chemin.lastIndexOf(u'\\'); i >= 0; i = i > 0 ? chemin.lastIndexOf(u'\\', i - 1) : -1) {
        const qsizetype apres = chemin.size() - i - 1;
        if (apres >= 2 && apres <= 15)
            return chemin.mid(i + 1);
    }
    return chemin.size() < 16 ? chemin : actuel;
}

bool nomDossierValide(const QString& nom)
{
    static const QString refuses = QStringLiteral("<>:\"/|?*");
    const QStringList composants = nom.split(u'\\');
    for (const QString& c : composants) {
        if (c.trimmed().isEmpty() || c == u"." || c == u"..")
            return false;
        for (const QChar ch : c)
            if (ch.unicode() < 32 || refuses.contains(ch))
                return false;
    }
    return true;
}

}
