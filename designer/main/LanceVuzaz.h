#pragma once
#include <QString>

class QWidget;

// Will hand the open course to the player ("Vuzaz") at the selected entry;
// does nothing yet.
void LanceVuzaz(QWidget* fenetre);
