/*
 * Picks a program's help page from a folder, and checks that a file begins like an HTML document.
 */
#include "FichierAide.h"

#include <QDir>
#include <QFile>

namespace FichierAide {

QString trouver(const QString& dossier, const QString& programme)
{
    if (dossier.isEmpty())
        return QString();
    const QDir d(dossier);
    const QStringList pages = d.entryList({QStringLiteral("*.htm"), QStringLiteral("*.html")}, QDir::Files,
                                          QDir::Name | QDir::IgnoreCase);
    if (pages.isEmpty())
        return QString();
    // Example: for programme "prog", a page named "PROG.HTML" wins over "aide.htm", even though
    // "aide.htm" sorts first.
    if (!programme.isEmpty())
        for (const QString& page : pages)
            if (page.compare(programme + QStringLiteral(".htm"), Qt::CaseInsensitive) == 0
                || page.compare(programme + QStringLiteral(".html"), Qt::CaseInsensitive) == 0)
                return d.filePath(page);
    // With no page of the program's own, the first page in case-blind name order is used.
    return d.filePath(pages.first());
}

bool estHtml(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray debut = f.read(4096);
    if (f.error() != QFileDevice::NoError)
        return false;
    // A UTF-8 byte-order mark is dropped, so the checks see the document's first character.
    if (debut.startsWith("\xEF\xBB\xBF"))
        debut.remove(0, 3);
    debut = debut.trimmed().toLower();
    // Lowering the case makes "<HTML" count. A file starting "<!DOCTYPE html>" passes because it
    // also holds "<html"; text before the first tag fails.
    return debut.startsWith('<') && debut.contains("<html");
}

}
