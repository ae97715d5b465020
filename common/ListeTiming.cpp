/*
 * Reads, checks and prepares the lines of timing lists. lire accepts a file only after its size,
 * its line count, its readable characters and the separator on every non-blank row have all
 * passed. lignesFichier gives the lines as they are written, and refus runs the same character and
 * separator tests on those very lines, plus the row and byte limits.
 */
#include "ListeTiming.h"
#include "Cp1252.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"

#include <QFileInfo>
#include <algorithm>

namespace ListeTiming {

QString separateur()
{
    return QStringLiteral(" ... ");
}

QString ligne(const QString& code, const QString& duree)
{
    return code + separateur() + duree;
}

std::optional<Ligne> decouper(const QString& l)
{
    const qsizetype i = l.indexOf(separateur());
    // The split is at the first separator: "21 ... 1.5" gives code "21" and duration "1.5", and "a
    // ... b ... c" gives "a" and "b ... c".
    if (i < 0)
        return std::nullopt;
    return Ligne{l.left(i), l.mid(i + separateur().size())};
}

namespace {
    bool caractereLisible(QChar c)
    {
        // The tab is the only control character allowed; any other, or a Unicode non-character,
        // marks a binary file.
        return c == u'\t' || (c.category() != QChar::Other_Control && !c.isNonCharacter());
    }

bool texteLisible(const QString& texte)
{
    return std::all_of(texte.cbegin(), texte.cend(), caractereLisible);
}

bool ligneValide(const QString& l)
{
    // A row made only of blanks is valid without a separator.
    return l.trimmed().isEmpty() || decouper(l).has_value();
}
}

std::optional<Contenu> lire(const QString& cheminNatif)
{
    const QFileInfo info(cheminNatif);
    // An empty file, or one over octetsMax bytes, is refused before it is read.
    if (cheminNatif.isEmpty() || !info.isFile() || info.size() == 0 || info.size() > octetsMax)
        return std::nullopt;
    const std::optional<QStringList> lignes = FichierTexte::lireLignes(cheminNatif);
    // The first line is the title, so a list of lignesMax rows has lignesMax + 1 lines.
    if (!lignes || lignes->isEmpty() || lignes->size() > lignesMax + 1)
        return std::nullopt;
    for (const QString& l : *lignes)
        if (!texteLisible(l))
            return std::nullopt;
    Contenu c;
    c.titre = lignes->first();
    c.lignes = lignes->mid(1);
    for (const QString& l : c.lignes)
        if (!ligneValide(l))
            return std::nullopt;
    return c;
}

QString majuscules(const QString& ligne)
{
    // The locale is a setting: read once for the line, not for each character.
    const QLocale locale = LocaleSysteme::locale();
    QString sortie;
    sortie.reserve(ligne.size());
    for (const QChar c : ligne) {
        // Each half of a surrogate pair is kept as it is, since its case cannot be changed one
        // half at a time.
        const QString haute = c.isSurrogate() ? QString() : locale.toUpper(QString(c));
        // "é" gives "É"; "ß" upper-cases to two characters ("SS"), so it stays; an upper case
        // outside Windows-1252 also leaves the character unchanged.
        sortie += haute.size() == 1 && Cp1252::representable(haute.front()) ? haute.front() : c;
    }
    return sortie;
}

QStringList lignesFichier(const QString& titre, const QStringList& lignes)
{
    QStringList sortie{titre};
    for (const QString& l : lignes)
        if (!l.isEmpty() && l != QStringLiteral(" "))
            sortie << majuscules(l);
    return sortie;
}

std::optional<QString> refus(const QString& titre, const QStringList& lignes)
{
    const QStringList fichier = lignesFichier(titre, lignes);
    qint64 octets = 0;
    for (const QString& l : fichier) {
        for (const QChar c : l)
            if (!Cp1252::representable(c) || !caractereLisible(c)) {
                // A printable character is shown between guillemets and followed by its code; an
                // arrow, for example, gives "U+2192".
                const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
                const bool visible = c.isPrint() && !c.isSurrogate();
                return QStringLiteral("Une liste de timing ne peut pas contenir ce caractère : ")
                       + (visible ? QStringLiteral("« ") + c + QStringLiteral(" » (") + code + u')' : code) + u'.';
            }
        // Each line counts its characters plus two for CR LF; every character has already passed
        // the Windows-1252 test, one byte each, so the sum is the file's size.
        octets += l.size() + 2;
    }
    // The loop starts at 1 because the title needs no separator.
    for (qsizetype i = 1; i < fichier.size(); ++i)
        if (!ligneValide(fichier[i]))
            return QStringLiteral("Une ligne de la liste doit séparer le code et la durée par « ... ».");
    if (fichier.size() - 1 > lignesMax)
        return QStringLiteral("Une liste de timing compte au plus %1 lignes.").arg(lignesMax);
    if (octets > octetsMax)
        return QStringLiteral("Une liste de timing ne peut dépasser %1 Ko.").arg(octetsMax / 1024);
    return std::nullopt;
}
}
