/*
 * Reads openbox's title bar settings from the text of its files. lireConfiguration walks the
 * <theme> elements under an <openbox_config> root in rc.xml, and lireTheme scans themerc's "key:
 * value" lines for the paddings. placeElements turns a layout and those paddings into the pixels
 * taken by the items other than the title.
 */
#include "ReglagesOpenbox.h"

#include <QList>
#include <QXmlStreamReader>

#include <algorithm>

namespace ReglagesOpenbox {

namespace {
    // The <font place="ActiveWindow"> element, the reader on its start.
    void lirePolice(QXmlStreamReader& xml, Barre& barre)
    {
        while (xml.readNextStartElement()) {
            // Reading each child's text consumes it, so the loop moves on to the next sibling; a
            // weight other than "bold" means not bold, and a slant other than "normal" means
            // italic.
            const QString texte = xml.readElementText().trimmed();
            if (xml.name() == u"name" && !texte.isEmpty())
                barre.police = texte;
            else if (xml.name() == u"size") {
                bool ok = false;
                const double taille = texte.toDouble(&ok);
                // A size that is not a number, or not strictly between 0 and 200, leaves the
                // default 8.
                if (ok && taille > 0 && taille < 200)
                    barre.taillePoints = taille;
            } else if (xml.name() == u"weight")
                barre.gras = texte.compare(u"bold", Qt::CaseInsensitive) == 0;
            else if (xml.name() == u"slant")
                barre.italique = texte.compare(u"normal", Qt::CaseInsensitive) != 0;
        }
    }
}

Barre lireConfiguration(const QByteArray& rcXml)
{
    Barre barre;
    QXmlStreamReader xml(rcXml);
    if (!xml.readNextStartElement() || xml.name() != u"openbox_config")
        return Barre();
    while (xml.readNextStartElement()) {
        if (xml.name() != u"theme") {
            xml.skipCurrentElement();
            continue;
        }
        while (xml.readNextStartElement()) {
            if (xml.name() == u"name")
                barre.theme = xml.readElementText().trimmed();
            else if (xml.name() == u"titleLayout")
                barre.disposition = xml.readElementText().trimmed().toUpper();
            else if (xml.name() == u"font" && xml.attributes().value(QLatin1StringView("place")) == u"ActiveWindow")
                lirePolice(xml, barre);
            else
                xml.skipCurrentElement();
        }
    }
    // An error anywhere discards what was already read, so the whole result is the defaults.
    if (xml.hasError())
        return Barre();
    return barre;
}

Espaces lireTheme(const QByteArray& themerc)
{
    Espaces espaces;
    bool hauteurDonnee = false;
    for (const QByteArray& ligne : themerc.split('\n')) {
        const qsizetype deuxPoints = ligne.indexOf(':');
        if (deuxPoints < 0 || ligne.trimmed().startsWith('!') || ligne.trimmed().startsWith('#'))
            continue;
        const QByteArray cle = ligne.left(deuxPoints).trimmed().toLower();
        bool ok = false;
        const int valeur = ligne.mid(deuxPoints + 1).trimmed().toInt(&ok);
        // Keys are compared lowercased; values that are not integers or lie outside 0..100 are
        // ignored, and a key given twice keeps its last valid value.
        if (!ok || valeur < 0 || valeur > 100)
            continue;
        if (cle == "padding.width")
            espaces.paddingX = valeur;
        else if (cle == "padding.height") {
            espaces.paddingY = valeur;
            hauteurDonnee = true;
        }
    }
    if (!hauteurDonnee)
        espaces.paddingY = espaces.paddingX;
    return espaces;
}

int placeElements(const QString& disposition, int hauteurEtiquette, const Espaces& espaces)
{
    // Each side has the bar's edge, then each item with its gap: the window
    // icon as tall as the title, a button two pixels less.
    const int bord = espaces.paddingX + 1;
    QList<int> cotes{bord, bord};
    qsizetype cote = 0;
    QString vus;
    for (const QChar c : disposition) {
        if (c == u'L') {
            // Items after the title go to the right side.
            cote = 1;
            continue;
        }
        // Unknown letters are skipped, and a repeated item counts once.
        if (!QStringLiteral("NIMCSD").contains(c) || vus.contains(c))
            continue;
        vus += c;
        cotes[cote] += (c == u'N' ? hauteurEtiquette : hauteurEtiquette - 2) + espaces.paddingX + 1;
    }
    // With "NLIMC", a 13-pixel title and paddingX 3, the left side is 4+17=21 and the right
    // 4+3×15=49, so 98 is returned.
    return 2 * std::max(cotes[0], cotes[1]);
}

}
