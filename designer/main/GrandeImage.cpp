#include "GrandeImage.h"

void AfficheGrandeImage(const QString&, QWidget*) {}
