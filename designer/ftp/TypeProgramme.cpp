/*
 * Decides whether a native path names a program-like file in two steps. First it checks the suffix
 * against a fixed set of lowercase extensions. Then it checks the MIME type found from the file's
 * content against a list of executable and script types, subtypes included. Either match gives
 * true.
 */
#include "TypeProgramme.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>

namespace TypeProgramme {

bool lanceUnProgramme(const QString& cheminNatif)
{
    // Built once, on the first call.
    static const QSet<QString> extensions{
        QStringLiteral("desktop"), QStringLiteral("sh"),       QStringLiteral("bash"),  QStringLiteral("csh"),
        QStringLiteral("ksh"),     QStringLiteral("zsh"),      QStringLiteral("run"),   QStringLiteral("bin"),
        QStringLiteral("appimage"), QStringLiteral("jar"),     QStringLiteral("py"),    QStringLiteral("pl"),
        QStringLiteral("rb"),      QStringLiteral("php"),      QStringLiteral("exe"),   QStringLiteral("com"),
        QStringLiteral("bat"),     QStringLiteral("cmd"),      QStringLiteral("msi"),   QStringLiteral("scr"),
        QStringLiteral("pif"),     QStringLiteral("vbs"),      QStringLiteral("vbe"),   QStringLiteral("js"),
        QStringLiteral("jse"),     QStringLiteral("wsf"),      QStringLiteral("wsh"),   QStringLiteral("ps1"),
        QStringLiteral("lnk"),     QStringLiteral("reg"),      QStringLiteral("deb"),   QStringLiteral("rpm"),
        QStringLiteral("flatpakref"), QStringLiteral("snap"),  QStringLiteral("elf"),   QStringLiteral("so")};
    // suffix() is the text after the last dot, lowercased here: "archive.tar.SH" gives "sh", and a
    // name without a dot gives an empty suffix that matches nothing.
    if (extensions.contains(QFileInfo(cheminNatif).suffix().toLower()))
        return true;
    static const QStringList genres{
        QStringLiteral("application/x-executable"),    QStringLiteral("application/x-sharedlib"),
        QStringLiteral("application/x-pie-executable"), QStringLiteral("application/x-shellscript"),
        QStringLiteral("application/x-desktop"),       QStringLiteral("application/x-ms-dos-executable"),
        QStringLiteral("application/x-msdownload"),    QStringLiteral("application/java-archive"),
        QStringLiteral("application/x-executable-script"), QStringLiteral("text/x-python"),
        QStringLiteral("application/x-perl"),          QStringLiteral("application/x-ruby")};
    // MatchContent looks at the bytes and not at the name, so a renamed executable is still
    // caught; inherits also accepts types derived from a listed one.
    const QMimeType genre = QMimeDatabase().mimeTypeForFile(cheminNatif, QMimeDatabase::MatchContent);
    for (const QString& g : genres)
        if (genre.inherits(g))
            return true;
    // Neither the name nor the content matched.
    return false;
}

}
