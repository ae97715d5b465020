/*
 * The body is empty, so the window passed in is ignored.
 */
#include "ChargeTexte.h"

void ChargeTexte(QWidget*) {}
