/*
 * String helpers on paths kept in Windows form; none of them reads the disk. Both separators
 * count, and a drive is only an ASCII letter followed by ":". dansLeDossier is the one helper that
 * builds a native path, refusing any name nomSimple rejects.
 */
#include "CheminWindows.h"

namespace {
qsizetype dernierSeparateur(const QString& chemin)
{
    // lastIndexOf gives -1 when a separator is absent, so the result is -1 only when neither
    // separator appears.
    return std::max(chemin.lastIndexOf(u'\\'), chemin.lastIndexOf(u'/'));
}
}

namespace CheminWindows {

bool aUnLecteur(const QString& chemin)
{
    // ASCII only: a non-Latin letter before ":" is not taken as a drive.
    return chemin.size() >= 2 && chemin[1] == u':' && chemin[0].isLetter() && chemin[0].unicode() < 128;
}

QChar lecteur(const QString& chemin)
{
    return aUnLecteur(chemin) ? chemin[0].toUpper() : QChar();
}

QString joindre(const QString& dossier, const QString& nom)
{
    if (dossier.isEmpty())
        return nom;
    if (dossier.endsWith(u'\\') || dossier.endsWith(u'/'))
        return dossier + nom;
    return dossier + u'\\' + nom;
}

QString nom(const QString& chemin)
{
    return chemin.mid(dernierSeparateur(chemin) + 1);
}

QString dossier(const QString& chemin)
{
    const qsizetype i = dernierSeparateur(chemin);
    if (i < 0)
        return QString();
    // "C:\x.txt" has its separator at index 2, so the root keeps its "\" and gives "C:\" rather
    // than "C:".
    if (i == 2 && aUnLecteur(chemin))
        return chemin.left(3);
    return chemin.left(i);
}

QString sansExtension(const QString& n)
{
    const qsizetype point = n.lastIndexOf(u'.');
    // point > 0 keeps a name that only starts with a dot, such as ".ini", whole.
    return point > 0 ? n.left(point) : n;
}

bool nomSimple(const QString& n)
{
    if (n.isEmpty() || n == u"." || n == u".." || n.startsWith(u':'))
        return false;
    for (const QChar c : n)
        if (c == u'\\' || c == u'/' || c == u'\0' || c == u'\r' || c == u'\n')
            return false;
    return true;
}

bool nomDansLeDossier(const QString& n)
{
    // Rejects a name like "a..b" as well as "..".
    return nomSimple(n) && !n.contains(QStringLiteral(".."));
}

QString dansLeDossier(const QString& dossierNatif, const QString& nom)
{
    if (dossierNatif.isEmpty() || !nomSimple(nom))
        return QString();
    // Joined by hand: QDir::filePath() gives back a name it takes for an
    // absolute path (":name") instead of joining it.
    return dossierNatif.endsWith(u'/') ? dossierNatif + nom : dossierNatif + u'/' + nom;
}

}
