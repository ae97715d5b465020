#include "LanceOutil.h"

void LanceOutil(const QString&, QWidget*) {}
