#pragma once
#include <QList>
#include <QString>
#include <optional>

class QScreen;
class QWidget;

// The monitors of a classroom desktop: the projector's, where the player
// goes full screen, and the trainer's. The projector's monitor is the one
// the setting Plateforme/Ecrans/Projection names (a monitor's name as the
// desktop gives it, compared without regard to case, or its number from 1
// in the desktop's order), else the primary one. With one monitor both are
// that monitor. Only the monitors of the primary one's desktop count: the
// other screens of an X server with several (":0.1") are desktops apart,
// which a window never moves to.
namespace EcranProjection {
// The monitors of the desktop, in its order: only those Qt still lists, so
// that a monitor being unplugged is not among them.
QList<QScreen*> moniteurs();
// Tests: the monitors the layer reports instead of the desktop's (a
// monitor unplugged is one left out); none gives the desktop's back.
void fixerMoniteurs(const std::optional<QList<QScreen*>>& moniteurs);
// The setting is read once a run; relire() has it read again.
void relire();
// The projector's monitor; none only when the desktop has no monitor.
QScreen* projection();
// The first monitor that is not the projector's; none with one monitor.
QScreen* autre();
// The monitor that a setting value names; none when it names none.
QScreen* nomme(const QString& valeur);
// Shows `fenetre` full screen on the projector's monitor when that monitor
// has the size the programs lay themselves out for (Ecran); false, and
// nothing done, otherwise.
bool pleinEcran(QWidget* fenetre);
}
