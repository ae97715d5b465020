#include "TesteDeroule.h"

void TesteDeroule(QWidget*) {}
