/*
 * Takes the window and leaves it untouched; calling it changes nothing.
 */
#include "InitPendule.h"

void InitPendule(QWidget*) {}
