/*
 * Empty bodies: the designer has no text database yet.
 */
#include "AfficheBase.h"

void OuvreBase(const QString&) {}
void FermeBase() {}
void AfficheBase(QWidget*) {}
void ChoisitBase(QWidget*) {}
