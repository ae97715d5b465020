/*
 * Takes the window and leaves it untouched; calling it changes nothing.
 */
#include "InitCouleurs.h"

void InitCouleurs(QWidget*) {}
