#pragma once
#include "ActionLecteur.h"

#include <QList>
#include <Qt>

// The player's key map, by Windows virtual-key code (ToucheVirtuelle turns a
// Qt key into its code, keypad keys apart from the main keyboard's).
//
// Outside the strip's move mode the keys are tried in the table's order and
// modifiers are ignored: Shift + Right moves forward like Right. In move mode
// only D and the four arrows act; every other key does nothing (it still
// ends with the strip's position being noted, see ActionsLecteur::touche). A key
// the table does not name does nothing.
namespace ClavierLecteur {

struct Touche {
    int code;              // virtual-key code
    ActionLecteur action;
};

// The action of a key; Aucune when it has none.
ActionLecteur action(int code, bool deplacement);

// The tables themselves, in the order they are tried.
const QList<Touche>& touches();
const QList<Touche>& touchesDeplacement();

// How far one arrow key moves the strip in move mode, in twips: 150 with
// Shift, Ctrl or Alt held, else 20.
int pas(Qt::KeyboardModifiers modificateurs);

}
