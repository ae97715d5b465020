#pragma once
#include <QString>

class QWidget;

// Will build the colour swatches of the view-text toolbar; does nothing yet.
void InitCouleurs(QWidget* fenetre);
