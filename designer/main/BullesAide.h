#pragma once

class QString;
class QWidget;

// The tooltip switch of a window: parking a control's tooltip keeps its text
// in the control's "Tag" property and empties the tooltip; bringing it back
// does the reverse. Only controls that hold a text are touched, so parking
// twice loses nothing.
namespace BullesAide {
void ranger(QWidget* fenetre);
void rendre(QWidget* fenetre);
// Gives a control a tooltip, parked when the window's tooltips are parked.
void poser(QWidget* controle, const QString& texte, bool rangees);
}
