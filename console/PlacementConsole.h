#pragma once
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>
#include <optional>

class QWidget;

// Puts the console's window where PlaceConsole says on the desktop's
// monitors, and follows the monitors while it runs. The whole frame, the
// window manager's title bar and borders included, lies on the monitor's
// free area: before the window manager has framed a window just shown (on
// X11 it does so a little later), room is kept for a frame as large as
// window managers draw them.
namespace PlacementConsole {

// The frame around `fenetre`: the one drawn, once there is one; none for
// a window without a frame; else room for a title bar and borders.
QMargins bords(const QWidget* fenetre);

// Chooses among the monitors of the desktop, puts `fenetre` there and
// shows it: at its place (its frame kept whole on that monitor, laid out
// first by `disposer` for the default zone, given as a null rectangle),
// or maximised on its monitor after `disposer` laid it out for that
// monitor's free area. The stored place is the frame's top left corner,
// as QWidget::pos() gives it.
void appliquer(QWidget* fenetre, std::optional<QPoint> stockee, const std::function<void(QRect)>& disposer);

// From now on, each time a monitor goes, a shown `fenetre` that no longer
// lies wholly on a remaining monitor is laid out by `disposer` for the
// free area of the one PlaceConsole::apresRetrait names, and maximised
// there.
void suivreMoniteurs(QWidget* fenetre, const std::function<void(QRect)>& disposer);

}
