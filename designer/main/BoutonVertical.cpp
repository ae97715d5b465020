/*
 * Draws a push button whose caption runs down it one character per line, each character centred
 * across and the whole column centred down. tailleLegende is the shared measure: sizeHint adds the
 * margin to it, and paintEvent uses its height to centre the column. Both must therefore step
 * through the characters the same way.
 */
#include "BoutonVertical.h"

#include <QFontMetrics>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Margin around the caption, pixels.
constexpr int Marge = 3;
}

BoutonVertical::BoutonVertical(const QString& texte, QWidget* parent)
    : QPushButton(texte, parent)
{
}

QSize BoutonVertical::tailleLegende(const QFontMetrics& fm, const QString& texte)
{
    int largeur = 0;
    int hauteur = 0;
    for (const QChar c : texte) {
        if (c.isSpace()) {
            // Example: with a line spacing of 15 pixels, "UP  DATE" takes six full lines and two
            // half lines of 7, which is 104 pixels down.
            hauteur += fm.lineSpacing() / 2;
            continue;
        }
        largeur = std::max(largeur, fm.horizontalAdvance(c));
        hauteur += fm.lineSpacing();
    }
    return {largeur, hauteur};
}

QSize BoutonVertical::sizeHint() const
{
    return tailleLegende(fontMetrics(), text()) + QSize(2 * Marge, 2 * Marge);
}

QSize BoutonVertical::minimumSizeHint() const
{
    return sizeHint();
}

void BoutonVertical::paintEvent(QPaintEvent*)
{
    QStylePainter peintre(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    // The caption is cleared so that the style draws only the button's frame and face; the letters
    // are drawn below by hand.
    opt.text.clear();
    peintre.drawControl(QStyle::CE_PushButton, opt);
    const QFontMetrics fm = fontMetrics();
    const QString t = text();
    int y = (height() - tailleLegende(fm, t).height()) / 2;
    peintre.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    for (const QChar c : t) {
        if (c.isSpace()) {
            y += fm.lineSpacing() / 2;
            continue;
        }
        const int x = (width() - fm.horizontalAdvance(c)) / 2;
        // drawText places the baseline, so the ascent is added to reach the top of the letter's
        // line.
        peintre.drawText(x, y + fm.ascent(), QString(c));
        y += fm.lineSpacing();
    }
}
