#pragma once
#include <QString>

class QWidget;

// Will load the instructor text of the selected view into the view-text
// editor; does nothing yet.
void ChargeTexte(QWidget* fenetre);
