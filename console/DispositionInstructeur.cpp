#include "DispositionInstructeur.h"

#include <algorithm>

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
    label3.moveTop(hauteur - label3.height() - 700);
    frame4.moveLeft(largeur - frame4.width() - 200);
    frame4.moveTop(hauteur - frame4.height() - 700);
    frame1.moveTop(frame4.top());
    frame2.moveLeft(label3.left());
    frame2.moveTop(label3.top() - frame2.height());
    tailleTexte(marge, hauteurEcran);
    frame3.moveLeft(text1.width() + tMarge.width() + tMarge.left() - frame3.width());
    frame3.moveTop(hauteur - frame3.height() - 700);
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

void DispositionInstructeur::agrandirCases(QSize taille)
{
    const int ecartCases = labNumPage.left() - (atal.left() + atal.width());
    const int ecartMarques = image2.left() - (labNumPage.left() + labNumPage.width());
    atal.setSize(atal.size().expandedTo(taille));
    labNumPage.setSize(labNumPage.size().expandedTo(taille));
    const int decalage = std::max(0, atal.left() + atal.width() + ecartCases - labNumPage.left());
    labNumPage.translate(decalage, 0);
    label2.translate(decalage, 0);
    // The marks keep their distance to the page box, as far as the font
    // buttons let them.
    const int droite = std::max({lman.left() + lman.width(), image1.left() + image1.width(),
                                 image2.left() + image2.width()});
    const int voulu = std::max(0, labNumPage.left() + labNumPage.width() + ecartMarques - image2.left());
    const int pousse = std::min(voulu, std::max(0, GauchePM - droite));
    for (QRect* r : {&lman, &image1, &image2})
        r->translate(pousse, 0);
}
