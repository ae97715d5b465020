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
    const int bord = 2 * (cadre + 3);
    QSize taille;
    for (const QString& texte : textes)
        taille = taille.expandedTo(
            {Twips::depuisPixels(fm.horizontalAdvance(texte) + bord), Twips::depuisPixels(fm.height() + bord)});
    return taille;
}

void DispositionInstructeur::tailleTexte(int marge, int hauteurEcran)
{
    text1.setWidth(std::max(0, picture1.width() - marge));
    text1.setHeight(std::max(0, hauteurEcran - frame1.height() - text1.top() - 1000));
    tMarge.moveTop(text1.top());
    tMarge.setHeight(text1.height());
    tMarge.setWidth(marge);
}

void DispositionInstructeur::disposer(int largeur, int hauteur, int hauteurEcran, int marge,
                                     const TailleTexte& horloge)
{
    const QSize dessin = label3.size();
    auto tailleHorloge = [&] {
        if (horloge)
            label3.setSize(dessin.expandedTo(horloge(policeLabel3)));
    };
    picture1.setWidth(std::max(0, largeur - 2 * picture1.left()));
    tailleHorloge();
    label3.moveLeft(largeur / 2 - label3.width() / 2);
    if (frame1.left() + frame1.width() > label3.left()) {
        label3.moveLeft(frame1.left() + frame1.width() + 200);
        policeLabel3 -= 6;
        tailleHorloge();
    }
    label3.moveTop(hauteur - label3.height() - PiedDessin);
    frame4.moveLeft(largeur - frame4.width() - 200);
    frame4.moveTop(hauteur - frame4.height() - PiedDessin);
    frame1.moveTop(frame4.top() - hausseVue);
    frame2.moveLeft(label3.left());
    frame2.moveTop(label3.top() - frame2.height());
    tailleTexte(marge, hauteurEcran);
    frame3.moveLeft(text1.width() + tMarge.width() + tMarge.left() - frame3.width());
    frame3.moveTop(hauteur - frame3.height() - PiedDessin);
}

void DispositionInstructeur::appliquerMarge(int marge, int hauteurEcran)
{
    text1.moveLeft(marge + 120);
    tailleTexte(marge, hauteurEcran);
}

int DispositionInstructeur::margeMax(int margeMin) const
{
    return std::clamp(picture1.width() - LargeurTexteMin, margeMin, 32767);
}

void DispositionInstructeur::agrandirCases(QSize ata, QSize page)
{
    auto droite = [](const QRect& r) { return r.left() + r.width(); };
    int gauche = atal.left();
    int ecartCases = labNumPage.left() - droite(atal);
    int ecartMarques = image2.left() - droite(labNumPage);
    const int largeurMarques = std::max({droite(lman), droite(image1), droite(image2)}) - image2.left();
    atal.setSize(atal.size().expandedTo(ata));
    labNumPage.setSize(labNumPage.size().expandedTo(page));

    // The row, from the ATA box to the marks, ends left of the font
    // buttons: the gaps narrow first, then the row moves left, then the
    // manual-mode mark's box (wider than its letter) narrows.
    auto depassement = [&] {
        return gauche + atal.width() + ecartCases + labNumPage.width() + ecartMarques + largeurMarques - GauchePM;
    };
    ecartMarques = std::max(EcartMin, ecartMarques - std::max(0, depassement()));
    ecartCases = std::max(EcartMin, ecartCases - std::max(0, depassement()));
    gauche = std::max(GaucheMin, gauche - std::max(0, depassement()));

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
    const QPoint coin(text2.left() + text2.width(), text2.top() + text2.height());
    text2.setSize(text2.size().expandedTo(petite));
    text2.moveBottomRight(coin - QPoint(1, 1));
    command4.setWidth(std::clamp(text2.left() - EcartMin - command4.left(), 0, command4.width()));
    const int bord = text3.left();
    const int bas = frame4.height() - (text3.top() + text3.height());
    text3.setSize(text3.size().expandedTo(grande));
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
    const int ecart = basTitre - std::min(label1.top(), label2.top());
    if (ecart <= 0)
        return;
    for (QRect* r : {&label1, &label2, &atal, &labNumPage})
        r->translate(0, ecart);
    frame1.setHeight(frame1.height() + ecart);
}

void DispositionInstructeur::degagerJauge(int haut, int bas, int hautContenu, int basContenu)
{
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
    if (text4.top() + text4.height() > finPad)
        text4.setHeight(std::max(0, finPad - text4.top()));
}

void DispositionInstructeur::redisposer(const DispositionInstructeur& dessin, int largeur, int hauteur,
                                        int hauteurEcran, int& marge, int margeMin, const TailleTexte& horloge)
{
    const int gaucheTexte = text1.left();
    *this = dessin;
    text1.moveLeft(gaucheTexte);
    marge = std::clamp(marge, margeMin, margeMax(margeMin));
    disposer(largeur, hauteur, hauteurEcran, marge, horloge);
}

void DispositionInstructeur::placerTexte(bool aDuTexte, int marge)
{
    text1.moveLeft(aDuTexte ? marge + 120 : GaucheHorsVue);
}
