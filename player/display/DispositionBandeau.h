#pragma once
#include "SourisLecteur.h"

#include <QList>
#include <QPoint>
#include <QString>

// The control strip's design, in twips: its frame F, the places of its
// controls inside it, their help texts, their hover codes and pictures and
// the layouts they belong to, and the placing of the strip's own tooltip.
namespace DispositionBandeau {

inline constexpr int LargeurF = 6270, HauteurF = 855;
inline constexpr int HauteurBulle = 300;
// The shape of the tooltip is wider than its text by this much.
inline constexpr int MargeBulle = 100;

enum class Disposition { Complete, Reduite, Les2 };

struct Controle {
    CibleSouris cible;
    const char* nom;
    int gauche, haut, largeur, hauteur;
    int image;   // index in ImaCl and ImaSO, -1 for none
    int code;    // hover code of the picture buttons (1 to 10), 0 for none
    QString aide; // help text (its Tag), empty for none
    Disposition disposition;
};

// Every control of the strip but the counter's bar, in design order.
const QList<Controle>& controles();
// The control of a place of the strip; nullptr when it is none of them.
const Controle* controle(CibleSouris cible);

// Where the tooltip goes (its top left corner, screen twips) for a button
// whose help is shown at `x` twips inside the strip at `f`: centred on x in
// the full layout, ending at x in the reduced one, 15 twips above the strip.
QPoint placeBulle(QPoint f, int x, int largeurBulle, bool complet);

}
