#pragma once
#include <QString>

class QWidget;

// Will set up and draw the clock of the large-text layout; does nothing yet.
void InitPendule(QWidget* fenetre);
