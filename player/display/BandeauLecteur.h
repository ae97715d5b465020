#pragma once
#include "DispositionBandeau.h"

#include <QPoint>

class MonLatte;
class QLabel;

// The control strip of the player's main window: the frame F with its
// picture buttons, page label and entry counter, in its full or reduced
// layout, and the strip's own tooltip FraTTT.
//
// Which layout is shown is told by Help: shown means full. Each layout has
// its own place (FLeftAgr/FTopAgr, FLeftRed/FTopRed of the main window, in
// twips), moved with the arrow keys in move mode and kept in the settings
// section "Positions" by EnregistrePositions. The place of F is held here in
// twips, so that moves of 20 twips keep their exact value whatever the
// screen's resolution.
//
// Under the pointer a picture button takes its hover picture (ImaSO), and
// Plus and Moins a border; the tooltip then shows the button's help just
// above the strip. A hover handler acts only when the pointer's x differs
// from the last one seen (XTTT) and the tooltip does not already show that
// help, so a pointer resting or moving over the same button changes nothing.
// The picture buttons have no picture until the first RetablitIcones.
class BandeauLecteur {
public:
    // Builds F, its controls and the tooltip on the main window and hands
    // them to its members (F, Plus, Moins, Help, Montre, Page, Label1,
    // Label2, Line1, FraTTT, Shape1, LTTT, ImaCl, ImaSO).
    explicit BandeauLecteur(MonLatte& fenetre);

    bool complet() const;
    void AfficheMenu(bool complet);
    void RetablitIcones(int code);
    void EffaceCadres();
    void PlaceBulle(int x);
    void EnregistrePositions();

    // The pointer moved to `x` twips inside a control of the strip, or over
    // the strip's background (Bandeau).
    void survol(CibleSouris cible, int x);

    // F's place, screen twips.
    QPoint position() const { return m_position; }
    void placer(QPoint position);
    // Moves F by (dx, dy) twips.
    void deplacer(int dx, int dy);
    // The place of F becomes the place of the layout shown.
    void notePosition();

    QLabel* bouton(CibleSouris cible) const;

private:
    void survolImage(const DispositionBandeau::Controle& c, int x);
    void survolCadre(const DispositionBandeau::Controle& c, int x);
    void survolPage(const DispositionBandeau::Controle& c, int x);
    void montreBulle(const QString& aide, int x);

    MonLatte& m;
    QPoint m_position;
};
