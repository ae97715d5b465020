/*
 * Fits the console's rectangles, all in twips, to the room the window really gets, starting from
 * the design places held in the struct. disposer shrinks Frame3 when needed, lines up the frames
 * and the clock along the foot, sizes the text above them and records the least usable background
 * in `minimum`. redisposer restarts from a design copy each time, so repeated resizes do not build
 * on one another. The agrandir and degager steps widen or move boxes for fonts and frame titles,
 * and pixel sizes pass through Twips::depuisPixels.
 */
#include "DispositionInstructeur.h"

#include "Twips.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <algorithm>

QSize DispositionInstructeur::tailleTexte(const QFont& font, int cadre, const QStringList& textes)
{
    const QFontMetrics fm(font);
    // The frame width plus 3 pixels of air, on both sides: with `cadre` 2, 10 pixels are added to
    // both width and height.
    const int bord = 2 * (cadre + 3);
    QSize taille;
    for (const QString& texte : textes)
        taille = taille.expandedTo(
            {Twips::depuisPixels(fm.horizontalAdvance(texte) + bord), Twips::depuisPixels(fm.height() + bord)});
    return taille;
}

void DispositionInstructeur::policeHorloge(double points, QSize dessin, const TailleTexte& horloge)
{
    policeLabel3 = points;
    // Without a measuring function the clock keeps its design size; otherwise it gets at least
    // what the time takes in `points`.
    label3.setSize(horloge ? dessin.expandedTo(horloge(points)) : dessin);
}

void DispositionInstructeur::reduireProchaineVue(double echelle)
{
    // At 0.75, width 4650 gives int(3487.5) = 3487, so dw = 1163; height 3165 gives 2373, so dh =
    // 792.
    const int dw = frame3.width() - int(frame3.width() * echelle);
    const int dh = frame3.height() - int(frame3.height() * echelle);
    // At echelle 1 both shrinks are zero and nothing moves.
    if (dw <= 0 && dh <= 0)
        return;
    frame3.setSize(frame3.size() - QSize(dw, dh));
    for (QRect* r : {&image3, &text4})
        r->setSize((r->size() - QSize(dw, dh)).expandedTo({0, 0}));
    // Shifting by the shrink keeps Text2's distance from the frame's right side and foot; the web
    // mark follows only the right side, and "Envoyer" only the foot.
    text2.translate(-dw, -dh);
    iweb.translate(-dw, 0);
    command4.translate(0, -dh);
    // "Envoyer" ends EcartMin left of Text2, never growing and never going below zero.
    command4.setWidth(std::clamp(text2.left() - EcartMin - command4.left(), 0, command4.width()));
    labFin.setWidth(std::min(labFin.width(), frame3.width() - 2 * EcartMin));
    // The end label is recentred in the narrower frame and lifted by half the height lost.
    labFin.moveLeft((frame3.width() - labFin.width()) / 2);
    labFin.translate(0, -dh / 2);
}

void DispositionInstructeur::disposer(int largeur, int hauteur, int marge, const TailleTexte& horloge)
{
    const QSize dessinHorloge = label3.size();
    picture1.setWidth(std::max(0, largeur - 2 * picture1.left()));
    const int droite = picture1.left() + picture1.width();
    const int pied = hauteur - EcartPied;
    const int droiteVue = frame1.left() + frame1.width();

    // The next-view frame keeps its size while the text keeps its least
    // height above it and Frame1 stays clear of it; else it shrinks.
    const int place = std::max(0, pied - text1.top() - HauteurTexteMin - EcartMin);
    // The smallest of 1, the width ratio between Frame1 and the strip's right edge, and the height
    // ratio under the text, held between EchelleMin and 1; with 3600 twips across, 3600 / 4650 ≈
    // 0.77.
    const double echelle = std::clamp(
        std::min({1.0, double(droite - droiteVue - EcartMin) / frame3.width(), double(place) / frame3.height()}),
        EchelleMin, 1.0);
    // The unshrunk size is kept because `minimum` is computed from it.
    const QSize pleine = frame3.size();
    reduireProchaineVue(echelle);
    frame3.moveTopLeft({droite - frame3.width(), pied - frame3.height()});
    frame4.moveTopLeft({largeur - frame4.width() - 200, pied - frame4.height()});
    frame1.moveTop(pied - frame1.height());

    // The clock in the row along the foot, centred on the window when it
    // can be, in its font or 6 points less; else above Frame1.
    const int debut = droiteVue + EcartHorloge;
    const int fin = std::min(frame3.left(), frame4.left()) - EcartHorloge;
    bool rangee = false;
    // The first font whose box fits between Frame1 and the next-view frames wins; each try resizes
    // label3.
    for (double points : {39.75, 33.75}) {
        policeHorloge(points, dessinHorloge, horloge);
        if (fin - debut >= label3.width()) {
            rangee = true;
            break;
        }
    }
    if (rangee) {
        label3.moveLeft(std::clamp(largeur / 2 - label3.width() / 2, debut, fin - label3.width()));
        label3.moveTop(pied - label3.height());
    } else {
        // The loop left the smaller font in place, so the full font is set again before the clock
        // goes above Frame1.
        policeHorloge(39.75, dessinHorloge, horloge);
        label3.moveLeft(std::max(GaucheMin, frame3.left() - EcartMin - label3.width()));
        label3.moveTop(frame1.top() - EcartMin - label3.height());
    }
    // The diagnostics panel above the clock, inside the window.
    frame2.moveLeft(std::max(0, std::min(label3.left(), largeur - frame2.width())));
    frame2.moveTop(std::max(0, label3.top() - frame2.height()));

    // The text down to the highest panel along the foot.
    const int basTexte = std::min({frame1.top(), label3.top(), frame3.top(), frame4.top()}) - EcartMin;
    text1.setHeight(std::max(0, basTexte - text1.top()));
    // Called after Text1's height is set, so that the margin strip takes that height.
    largeurTexte(marge);

    // The least room: the row at the clock's place above Frame1, the
    // next-view frame at its least size, the text at its least height.
    const int bande = std::max(int(pleine.height() * EchelleMin), frame1.height() + EcartMin + label3.height());
    minimum = QSize(droiteVue + EcartMin + int(pleine.width() * EchelleMin) + picture1.left(),
                    text1.top() + HauteurTexteMin + EcartMin + bande + EcartPied);
}

void DispositionInstructeur::appliquerMarge(int marge)
{
    // The strip starts at 120 and is `marge` wide, so the text begins right at its edge.
    text1.moveLeft(marge + 120);
    largeurTexte(marge);
}

void DispositionInstructeur::largeurTexte(int marge)
{
    const int droite = picture1.left() + picture1.width();
    text1.setWidth(std::max(0, droite - (marge + 120)));
    tMarge.moveTop(text1.top());
    tMarge.setHeight(text1.height());
    tMarge.setWidth(marge);
}

int DispositionInstructeur::margeMax(int margeMin) const
{
    // With the design width 14775 the widest margin is 13275; when the strip is too narrow for
    // that, `margeMin` is returned.
    return std::clamp(picture1.width() - LargeurTexteMin, margeMin, 32767);
}

void DispositionInstructeur::agrandirCases(QSize ata, QSize page)
{
    auto droite = [](const QRect& r) { return r.left() + r.width(); };
    int gauche = atal.left();
    // The gaps are measured before the boxes grow, so they can be kept.
    int ecartCases = labNumPage.left() - droite(atal);
    int ecartMarques = image2.left() - droite(labNumPage);
    const int largeurMarques = std::max({droite(lman), droite(image1), droite(image2)}) - image2.left();
    atal.setSize(atal.size().expandedTo(ata));
    labNumPage.setSize(labNumPage.size().expandedTo(page));

    // The row, from the ATA box to the marks, ends left of the font
    // buttons: the gaps narrow first, then the row moves left, then the
    // manual-mode mark's box (wider than its letter) narrows.
    auto depassement = [&] {
        // The lambda reads the current gaps and left edge, so each later step only removes what
        // the earlier ones left.
        return gauche + atal.width() + ecartCases + labNumPage.width() + ecartMarques + largeurMarques - GauchePM;
    };
    ecartMarques = std::max(EcartMin, ecartMarques - std::max(0, depassement()));
    ecartCases = std::max(EcartMin, ecartCases - std::max(0, depassement()));
    gauche = std::max(GaucheMin, gauche - std::max(0, depassement()));

    // The ATA caption moves with its box, and the page caption moves with the page box.
    label1.translate(gauche - atal.left(), 0);
    atal.moveLeft(gauche);
    const int decalagePage = droite(atal) + ecartCases - labNumPage.left();
    labNumPage.translate(decalagePage, 0);
    label2.translate(decalagePage, 0);
    const int decalageMarques = droite(labNumPage) + ecartMarques - image2.left();
    for (QRect* r : {&lman, &image1, &image2})
        r->translate(decalageMarques, 0);
    if (droite(lman) > GauchePM)
        lman.setWidth(std::max(0, GauchePM - lman.left()));
}

void DispositionInstructeur::agrandirBoitesSuivantes(QSize petite, QSize grande)
{
    // QRect's right() and bottom() are inclusive, so the exclusive corner minus one pixel keeps
    // the same bottom-right under moveBottomRight.
    const QPoint coin(text2.left() + text2.width(), text2.top() + text2.height());
    text2.setSize(text2.size().expandedTo(petite));
    text2.moveBottomRight(coin - QPoint(1, 1));
    command4.setWidth(std::clamp(text2.left() - EcartMin - command4.left(), 0, command4.width()));
    const int bord = text3.left();
    const int bas = frame4.height() - (text3.top() + text3.height());
    text3.setSize(text3.size().expandedTo(grande));
    // Text3's left inset becomes the margin on both sides of Frame4.
    frame4.setWidth(std::max(frame4.width(), text3.width() + 2 * bord));
    frame4.setHeight(std::max(frame4.height(), text3.top() + text3.height() + bas));
    text3.moveLeft((frame4.width() - text3.width()) / 2);
}

void DispositionInstructeur::degagerTitre(int basTitre)
{
    for (QRect* r : {&image3, &text4})
        if (basTitre > r->top())
            r->setTop(basTitre);
}

int DispositionInstructeur::basTitre(const QGroupBox* cadre)
{
    // The option is filled the way a group box paints itself, so that the style reports the
    // title's real pixel rectangle.
    QStyleOptionGroupBox option;
    option.initFrom(cadre);
    option.text = cadre->title();
    option.textAlignment = cadre->alignment();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect titre = cadre->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, cadre);
    return Twips::depuisPixels(titre.bottom() + 2);
}

void DispositionInstructeur::degagerTitreVue(int basTitre)
{
    // How far the higher caption starts above the title's lower edge; zero or less means the title
    // is already clear.
    const int ecart = basTitre - std::min(label1.top(), label2.top());
    if (ecart <= 0)
        return;
    for (QRect* r : {&label1, &label2, &atal, &labNumPage})
        r->translate(0, ecart);
    frame1.setHeight(frame1.height() + ecart);
}

void DispositionInstructeur::degagerJauge(int haut, int bas, int hautContenu, int basContenu)
{
    // With `haut` 100 and `hautContenu` 250 the gauge moves down 150; with `bas` 400 and
    // `basContenu` 60, 400 + 150 + 60 = 610 fits in the 1110-high Frame1, so it does not grow.
    decalageJauge = std::max(0, hautContenu - haut);
    hausseVue = std::max(0, bas + decalageJauge + basContenu - frame1.height());
    frame1.setHeight(frame1.height() + hausseVue);
}

void DispositionInstructeur::agrandirEnvoi(QSize texte)
{
    const int bas = command4.top() + command4.height();
    command4.setHeight(std::max(command4.height(), texte.height()));
    command4.moveTop(bas - command4.height());
    const int finPad = command4.top() - EcartMin;
    // The pad is only shortened, to end EcartMin above the button's new top.
    if (text4.top() + text4.height() > finPad)
        text4.setHeight(std::max(0, finPad - text4.top()));
}

void DispositionInstructeur::redisposer(const DispositionInstructeur& dessin, int largeur, int hauteur, int& marge,
                                        int margeMin, const TailleTexte& horloge)
{
    const int gaucheTexte = text1.left();
    *this = dessin;
    text1.moveLeft(gaucheTexte);
    // The strip's width is set first because margeMax reads it.
    picture1.setWidth(std::max(0, largeur - 2 * picture1.left()));
    marge = std::clamp(marge, margeMin, margeMax(margeMin));
    disposer(largeur, hauteur, marge, horloge);
}

void DispositionInstructeur::placerTexte(bool aDuTexte, int marge)
{
    text1.moveLeft(aDuTexte ? marge + 120 : GaucheHorsVue);
}
