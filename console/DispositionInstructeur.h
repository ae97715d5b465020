#pragma once
#include <QRect>

// Where the console's main controls stand, in twips, inside the window:
// their design places, the fitting to the window's size at start-up and
// the per-user text margin. Pure arithmetic, so that the window only copies
// the rectangles onto its widgets.
struct DispositionInstructeur {
    // Design places (left, top, width, height).
    QRect picture1{120, 20, 14775, 350};
    QRect tMarge{120, 390, 435, 2085};
    QRect text1{600, 390, 10800, 2100};
    QRect label3{4140, 5550, 2055, 990};
    QRect frame1{195, 6285, 5040, 1110};
    QRect frame2{2745, 2310, 3300, 3045};
    QRect frame3{6255, 3795, 4650, 3165};
    QRect frame4{7650, 6420, 2055, 1095};
    // The clock's font, points (6 points less when it would cover Frame1).
    double policeLabel3 = 39.75;

    // The narrowest text the margin leaves, twips.
    static constexpr int LargeurTexteMin = 1500;

    // Fits the controls to a window of `largeur` x `hauteur` twips (its
    // outer size) on a screen `hauteurEcran` twips high, with the margin
    // `marge`. Text1 keeps its left edge (the text placement sets it).
    void disposer(int largeur, int hauteur, int hauteurEcran, int marge);
    // The margin step: Text1 right of a strip `marge` wide.
    void appliquerMarge(int marge, int hauteurEcran);
    // The widest margin that leaves the text LargeurTexteMin twips (and
    // never less than `margeMin`, never past the 16-bit limit).
    int margeMax(int margeMin) const;

private:
    void tailleTexte(int marge, int hauteurEcran);
};
