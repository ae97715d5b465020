#pragma once
#include <QFont>
#include <QStringList>

class QColor;

class QGroupBox;
class QWidget;

// Small rules of how the console's controls are drawn, kept out of the
// window: which control shows over its siblings, the note pad's colours,
// where a frame's contents may start under its title, fonts and colours.
namespace ControlesConsole {
// Brings `w` over its siblings; one already over them is not painted
// again (the clock, at every tick).
void auDessus(QWidget* w);
// Dark text on white, whatever colours the frame around it gives its own
// captions (the note pad and the check's result box).
void noirSurBlanc(QWidget* w);
// The lower edge, twips below the frame's top, of the longest of the
// titles `cadre` shows in turn; the frame keeps the last title of the list.
int basDuTitreLePlusHaut(QGroupBox* cadre, const QStringList& titres);
// The font `famille` at `points`, bold or not.
QFont police(const QString& famille, double points, bool gras);
// The colour of `w`'s caption or text.
void couleurTexte(QWidget* w, const QColor& couleur);
// `w` filled with `couleur` behind its contents.
void couleurFond(QWidget* w, const QColor& couleur);
}
