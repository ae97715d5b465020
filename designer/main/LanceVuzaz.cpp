#include "LanceVuzaz.h"

// Takes the window and leaves it untouched; calling it changes nothing.
void LanceVuzaz(QWidget*) {}
