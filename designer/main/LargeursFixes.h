#pragma once

class QLabel;
class QWidget;

// Controls whose width never follows what they show, so that the main
// window keeps still whatever the line or number on show (a long course
// line in the insertion preview, a three-digit position).
namespace LargeursFixes {
// A long text shown never widens the control's column.
void sansElargir(QWidget* controle);
// Room for `chiffres` digits, whatever the number shown.
void chiffres(QLabel* nombre, int chiffres);
// As high empty as with a line of text, so that a label filled later
// moves nothing below it.
void hauteurDeLigne(QLabel* etiquette);
}
