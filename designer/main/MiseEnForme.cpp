/*
 * Reads and changes the character format of a QTextEdit. lu reads the format of the selection's
 * first character, or the typing format, into a Format. bascule, changeTaille, colore and applique
 * each build a format holding only the properties they change. They merge it into the selection or
 * the typing format, so every other property stays as it was. couleurPalette maps an index to an
 * entry of a fixed colour table through CouleurBGR.
 */
#include "MiseEnForme.h"
#include "CouleurBGR.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <cmath>

namespace MiseEnForme {

namespace {
    // The format of the selection's first character, or the typing format.
    QTextCharFormat formatSignale(const QTextEdit& editeur)
    {
        const QTextCursor curseur = editeur.textCursor();
        if (!curseur.hasSelection())
            return editeur.currentCharFormat();
        QTextCursor premier(editeur.document());
        // QTextCursor::charFormat gives the format of the character before the position, so +1
        // reads the first selected character.
        premier.setPosition(curseur.selectionStart() + 1);
        return premier.charFormat();
    }

    double tailleDe(const QTextEdit& editeur, const QTextCharFormat& f)
    {
        // A size of 0 means none is set, so the document's default font gives it.
        if (f.fontPointSize() > 0)
            return f.fontPointSize();
        return editeur.document()->defaultFont().pointSizeF();
    }

    bool tailleAcceptee(double taille)
    {
        return taille >= tailleMin && taille <= tailleMax;
    }

    void fusionne(QTextEdit& editeur, const QTextCharFormat& f)
    {
        editeur.mergeCurrentCharFormat(f);
    }
}

Format lu(const QTextEdit& editeur)
{
    const QTextCharFormat f = formatSignale(editeur);
    Format m;
    m.gras = f.fontWeight() >= QFont::Bold;
    m.taille = tailleDe(editeur, f);
    m.italique = f.fontItalic();
    m.souligne = f.fontUnderline();
    // The automatic colour reports as black, as the rich text box did.
    m.couleur = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(Qt::black);
    m.barre = f.fontStrikeOut();
    return m;
}

void bascule(QTextEdit& editeur, Image image)
{
    const Format actuel = lu(editeur);
    QTextCharFormat f;
    switch (image) {
    // The toggle follows the first character. For example, if it is bold, the whole selection
    // becomes normal, even when the rest was not bold.
    case Gras: f.setFontWeight(actuel.gras ? QFont::Normal : QFont::Bold); break;
    case Italique: f.setFontItalic(!actuel.italique); break;
    case Souligne: f.setFontUnderline(!actuel.souligne); break;
    case Barre: f.setFontStrikeOut(!actuel.barre); break;
    // Any other Image value leaves the format unchanged.
    default: return;
    }
    fusionne(editeur, f);
}

bool changeTaille(QTextEdit& editeur, int ecart)
{
    // Example: a size of 10.5 with ecart 1 gives 11. A result outside the accepted range returns
    // false and changes nothing.
    const double voulue = std::floor(lu(editeur).taille) + ecart;
    if (!tailleAcceptee(voulue))
        return false;
    QTextCharFormat f;
    f.setFontPointSize(voulue);
    fusionne(editeur, f);
    return true;
}

void colore(QTextEdit& editeur, const QColor& couleur)
{
    QTextCharFormat f;
    f.setForeground(couleur);
    fusionne(editeur, f);
}

void applique(QTextEdit& editeur, const Format& format)
{
    QTextCharFormat f;
    f.setFontWeight(format.gras ? QFont::Bold : QFont::Normal);
    // An out-of-range size is left out, so the current size stays.
    if (tailleAcceptee(format.taille))
        f.setFontPointSize(format.taille);
    f.setFontItalic(format.italique);
    f.setFontUnderline(format.souligne);
    // An invalid colour is written as black.
    f.setForeground(format.couleur.isValid() ? format.couleur : QColor(Qt::black));
    f.setFontStrikeOut(format.barre);
    fusionne(editeur, f);
}

QColor couleurPalette(int i)
{
    static const qint64 table[nombreCouleurs] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                 0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x0080FF, 0xFFFFFF};
    // An index outside the table takes the value 0 instead of reading past its end.
    return CouleurBGR::versQColor(i >= 0 && i < nombreCouleurs ? table[i] : 0);
}

}
