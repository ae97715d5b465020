#pragma once

class QEvent;
class QObject;
class QWidget;

// While the player ends (its last command on its way to the trainee
// screens), its windows take no key, click or wheel: `retenir` says whether
// `evenement`, sent to `objet`, is such an input to `fenetre` or a widget
// inside it, and so must be dropped. Window's thread.
namespace SaisieBloquee {
bool retenir(const QWidget* fenetre, QObject* objet, const QEvent* evenement);
}
