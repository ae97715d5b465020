/*
 * Turns the raw bytes of FTP folder listings into name and folder-flag pairs. Names are decoded as
 * UTF-8 or through Cp1252, and each one is screened by CheminWindows::nomSimple. lireMlsd reads
 * the facts that come before the first blank of each line. lireList decodes each line and tries a
 * Unix "ls -l" pattern, then a DOS one.
 */
#include "ListeFTP.h"

#include "CheminWindows.h"
#include "Cp1252.h"

#include <QRegularExpression>

namespace ListeFTP {

bool nomAcceptable(const QString& nom)
{
    return CheminWindows::nomSimple(nom);
}

QString decoderNom(const QByteArray& octets, bool utf8)
{
    return utf8 ? QString::fromUtf8(octets) : Cp1252::decoder(octets);
}

QByteArray encoderNom(const QString& nom, bool utf8)
{
    return utf8 ? nom.toUtf8() : Cp1252::encoder(nom);
}

QString cheminLocal(const QString& dossierNatif, const QString& nom)
{
    return CheminWindows::dansLeDossier(dossierNatif, nom);
}

QList<EntreeFTP> lireMlsd(const QByteArray& brut, bool utf8)
{
    QList<EntreeFTP> entrees;
    bool ligneAjoutee = false; // the line before this one gave the last entry
    for (QByteArray ligne : brut.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty()) {
            ligneAjoutee = false;
            continue;
        }
        const qsizetype blanc = ligne.indexOf(' ');
        // The facts run up to the first blank; a line that starts with a blank, or has none,
        // yields no facts and is taken for the tail of a cut name.
        const QByteArray faits = blanc > 0 ? ligne.left(blanc) : QByteArray();
        if (!faits.contains('=')) {
            // The end of a name that a line break cut: its start is wrong too.
            if (ligneAjoutee)
                entrees.removeLast();
            ligneAjoutee = false;
            continue;
        }
        ligneAjoutee = false;
        QByteArray genre;
        for (const QByteArray& fait : faits.split(';')) {
            const qsizetype egal = fait.indexOf('=');
            // Fact names are matched without regard to case, so "Type=dir" and "type=DIR" both
            // count; a later type fact replaces an earlier one.
            if (egal > 0 && fait.left(egal).toLower() == "type")
                genre = fait.mid(egal + 1).toLower();
        }
        // cdir and pdir stand for the listed folder itself and its parent, which are never
        // entries.
        if (genre == "cdir" || genre == "pdir")
            continue;
        // The name is everything after the first blank, blanks inside it included.
        const QString nom = decoderNom(ligne.mid(blanc + 1), utf8);
        if (!nomAcceptable(nom))
            continue;
        // Any type other than "dir" (file, a system-specific type, or none at all) gives a
        // non-folder entry.
        entrees.append({nom, genre == "dir"});
        ligneAjoutee = true;
    }
    return entrees;
}

QList<EntreeFTP> lireList(const QByteArray& brut, bool utf8)
{
    // "drwxr-xr-x 2 owner group 4096 Jan 10 12:00 name" and its variants:
    // the name follows the size, the month, the day and the time or year.
    static const QRegularExpression formeUnix(QStringLiteral(
        "^([-dlbcpsD])\\S*\\s.*?\\s(\\d+)\\s+[A-Za-z]{3}\\s+\\d{1,2}\\s+(?:\\d{1,2}:\\d{2}|\\d{4})\\s(.+)$"));
    // "01-10-24  12:00PM  <DIR>  name" and "01-10-24  12:00PM  1234 name".
    static const QRegularExpression dos(QStringLiteral(
        "^\\d{2}-\\d{2}-\\d{2,4}\\s+\\d{1,2}:\\d{2}\\s*(?:[AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));

    QList<EntreeFTP> entrees;
    for (QByteArray ligne : brut.split('\n')) {
        if (ligne.endsWith('\r'))
            ligne.chop(1);
        if (ligne.isEmpty())
            continue;
        const QString texte = decoderNom(ligne, utf8);
        EntreeFTP e;
        // Example: "drwxr-xr-x 2 o g 4096 Jan 10 12:00 my dir" gives "d" as capture 1 and "my dir"
        // as capture 3.
        if (const auto m = formeUnix.match(texte); m.hasMatch()) {
            const QChar genre = m.captured(1).at(0);
            e.dossier = genre == u'd' || genre == u'D';
            e.nom = m.captured(3);
            // A symbolic link's line reads "name -> target"; only the part before the arrow is
            // kept, and the entry counts as a non-folder whatever the target is.
            if (genre == u'l') {
                const qsizetype fleche = e.nom.indexOf(QLatin1String(" -> "));
                if (fleche > 0)
                    e.nom.truncate(fleche);
            }
        } else if (const auto d = dos.match(texte); d.hasMatch()) {
            // The DOS form marks folders with <DIR> where a file's size would be.
            e.dossier = d.captured(1) == QLatin1String("<DIR>");
            e.nom = d.captured(2);
        } else {
            // Lines such as "total 12" match neither form and are skipped.
            continue;
        }
        if (nomAcceptable(e.nom))
            entrees.append(e);
    }
    return entrees;
}

}
