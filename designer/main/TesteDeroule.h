#pragma once
#include <QString>

class QWidget;

// Will test the open course for missing files and texts ("Test"); does
// nothing yet.
void TesteDeroule(QWidget* fenetre);
