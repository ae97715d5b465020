#pragma once
#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// The one place that says where a window of the player opens: on the
// monitor the player's main window is on (the projector's, full screen),
// never on the trainer's. Places are given as the windows were designed,
// from the top left corner of the screen the player lays itself out on
// (Ecran), and mapped here onto that monitor. Without a main window, or
// with one on no monitor yet, the projector's monitor (EcranProjection)
// stands for it. Interface thread only.
namespace MoniteurLecteur {
// The monitor the player is on.
QScreen* ecran(const QWidget* principale);
// The area of that monitor the player lays itself out on: its corner on
// the desktop, the size of Ecran.
QRect zone(const QWidget* principale);
// `fenetre` at `coin` (pixels from the monitor's corner), on that monitor.
void placer(QWidget* fenetre, const QWidget* principale, const QPoint& coin);
// `fenetre` centred on the monitor, its window manager's frame included
// once the frame is known.
void centrer(QWidget* fenetre, const QWidget* principale);
// `fenetre` covering the monitor's area.
void couvrir(QWidget* fenetre, const QWidget* principale);
// The whole area of the monitor the player is on (null without one).
QRect moniteur(const QWidget* principale);
// `fenetre`, shown, with its frame's corner `decalage` pixels from that
// monitor's corner, moved in as little as it takes for its whole frame to
// lie on the monitor.
void placerEntiere(QWidget* fenetre, const QWidget* principale, const QPoint& decalage);
}
