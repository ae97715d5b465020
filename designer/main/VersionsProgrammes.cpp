/*
 * Parses the server's version file into three dates and compares them with the dates of the
 * installed programs. lire decodes the bytes as CP1252 and splits them with champs. It takes each
 * field's "[Date=…]" text with texteDate and parses it with lireDate. dateInstallee reads an
 * executable's last change, and anciennes compares the two triples position by position.
 */
#include "VersionsProgrammes.h"
#include "CarteLecteurs.h"
#include "Cp1252.h"
#include "DossierProgramme.h"
#include "LocaleSysteme.h"

#include <QFileInfo>

namespace VersionsProgrammes {

QStringList champs(const QString& texte, int nombre)
{
    QStringList resultat;
    qsizetype i = 0;
    const qsizetype n = texte.size();
    const auto finDeLigne = [](QChar c) { return c == u'\r' || c == u'\n'; };
    // Stops once `nombre` fields are collected, so nothing after the third field of a version file
    // is read.
    while (i < n && resultat.size() < nombre) {
        // Leading blanks, and the ends of blank lines.
        while (i < n && (texte[i] == u' ' || texte[i] == u'\t' || finDeLigne(texte[i])))
            ++i;
        if (i >= n)
            break;
        QString champ;
        if (texte[i] == u'"') {
            // An unclosed quote takes the rest of the text as the field: in `"abc` the field is
            // abc and i jumps to n.
            const qsizetype fin = texte.indexOf(u'"', i + 1);
            champ = texte.mid(i + 1, (fin < 0 ? n : fin) - i - 1);
            // Text after the closing quote, up to the comma or line end, is skipped: `"a" b,`
            // yields a.
            i = fin < 0 ? n : fin + 1;
            // Up to the field's end.
            while (i < n && texte[i] != u',' && !finDeLigne(texte[i]))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && texte[i] != u',' && !finDeLigne(texte[i]))
                ++i;
            // Unquoted fields are trimmed; quoted ones keep their inner blanks.
            champ = texte.mid(debut, i - debut).trimmed();
        }
        // One comma is consumed per field, so `a,,b` gives a, an empty field, then b; a line end
        // is left for the next blank skip.
        if (i < n && texte[i] == u',')
            ++i;
        resultat << champ;
    }
    return resultat;
}

QString texteDate(const QString& champ)
{
    const QString marque = QStringLiteral("[Date=");
    // Case-insensitive, so "[date=" matches too; only the first marker counts.
    const qsizetype debut = champ.indexOf(marque, 0, Qt::CaseInsensitive);
    if (debut < 0)
        return QString();
    const qsizetype fin = champ.indexOf(u']', debut + marque.size());
    if (fin < 0)
        return QString();
    // E.g. "Concepteur [Date= 01/09/2006 ]" gives "01/09/2006".
    return champ.mid(debut + marque.size(), fin - debut - marque.size()).trimmed();
}

QDate lireDate(const QString& texte)
{
    // simplified() collapses inner runs of blanks, so "1  septembre 2006" still matches "d MMMM
    // yyyy".
    const QString t = texte.simplified();
    if (t.isEmpty())
        return QDate();
    // The system locale's short date comes first; the French patterns are tried in order only when
    // it fails.
    QDate d = LocaleSysteme::lireDateCourte(t);
    if (d.isValid())
        return d;
    const QLocale francais(QLocale::French, QLocale::France);
    for (const QString& motif : {QStringLiteral("d.M.yyyy"), QStringLiteral("d-M-yyyy"), QStringLiteral("yyyy-M-d"),
                                 QStringLiteral("d MMMM yyyy"), QStringLiteral("d MMM yyyy")}) {
        d = francais.toDate(t, motif);
        if (d.isValid())
            return d;
    }
    return QDate();
}

std::optional<std::array<QDate, 3>> lire(const QByteArray& contenu)
{
    // Checked before decoding: a NUL byte is taken as a binary file.
    if (contenu.isEmpty() || contenu.size() > tailleMax || contenu.contains('\0'))
        return std::nullopt;
    const QStringList c = champs(Cp1252::decoder(contenu), 3);
    if (c.size() < 3)
        return std::nullopt;
    std::array<QDate, 3> dates;
    for (int i = 0; i < 3; ++i) {
        // One field without a readable date makes the whole file unreadable, not just that
        // program.
        dates[size_t(i)] = lireDate(texteDate(c[i]));
        if (!dates[size_t(i)].isValid())
            return std::nullopt;
    }
    return dates;
}

QDate dateInstallee(const QString& nom)
{
    if (nom.isEmpty())
        return QDate();
    const QFileInfo info(versNatif(DossierProgramme::fichier(nom + QStringLiteral(".exe"))));
    // Only an ordinary file counts; a folder of that name gives an invalid date.
    return info.isFile() ? info.lastModified().date() : QDate();
}

QString libelle(const QDate& date)
{
    return date.isValid() ? LocaleSysteme::dateMotif(date, QStringLiteral("dd/mm/yy")) : QString();
}

std::array<bool, 3> anciennes(const std::array<QDate, 3>& installees, const std::array<QDate, 3>& disponibles)
{
    std::array<bool, 3> resultat{false, false, false};
    for (size_t i = 0; i < 3; ++i)
        if (!installees[i].isValid() || !disponibles[i].isValid())
            return resultat;
    for (size_t i = 0; i < 3; ++i)
        resultat[i] = installees[i] < disponibles[i];
    return resultat;
}

}
