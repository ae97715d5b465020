#pragma once
#include <QString>

class QWidget;

// Will compare the installed programs with the versions on the course
// server and offer the update; does nothing yet.
void VerifieVersions(QWidget* fenetre);
