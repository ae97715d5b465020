#pragma once

class QWidget;

// The designer's one question before leaving a course whose changes are
// not saved: "Votre travail n'a pas été enregistré, continuer cependant ???"
// (title "Attention", Oui/Non).
namespace TravailNonEnregistre {
// True when there is nothing unsaved (`modif` false, no question) or the
// author answers Oui.
bool continuer(QWidget* fenetre, bool modif);
}
