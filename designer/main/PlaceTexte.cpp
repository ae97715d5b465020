/*
 * Gives the text-editor placement an empty body, so calling it leaves the window as it is.
 */
#include "PlaceTexte.h"

void PlaceTexte(QWidget*, bool) {}
