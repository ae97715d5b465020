#pragma once

class QWidget;

// The one way to show a change at once before a short step that blocks
// the window's thread (a page sent to the printer): the window is painted
// now, without serving any other event, so nothing else can run meanwhile.
namespace RepeintImmediat {
void fenetre(QWidget* controle);
}
