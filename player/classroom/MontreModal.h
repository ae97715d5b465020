#pragma once

class QWidget;

// Shows a window of the player modal over the whole program, without a
// nested event loop: the caller goes on at once, and the window's own
// buttons close or hide it.
void MontreModal(QWidget* fenetre);
