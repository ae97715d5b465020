#pragma once

class QLabel;
class QWidget;

// The marks the player's window shows over the view, each made hidden on
// `fenetre` under its object name: Istag, the view sent to the trainee
// screens (top-left corner); Iweb, the view fetched from the course web
// site (top-right corner, placed at start-up); Ldeplace, the caption
// "Déplacement" of the strip's move mode, red on black in the middle of the
// screen (placed at start-up). Places are DispositionLecteur's.
namespace MarquesLecteur {
QLabel* Istag(QWidget* fenetre);
QLabel* Iweb(QWidget* fenetre);
QLabel* Ldeplace(QWidget* fenetre);
}
