/*
 * Version check entry point; it does nothing with the window yet.
 */
#include "VerifieVersions.h"

void VerifieVersions(QWidget*) {}
