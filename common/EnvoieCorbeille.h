#pragma once
#include <QString>

class QWidget;

// Sends one file (Windows or native path) to the desktop's trash, from
// which it can be brought back. An empty path does nothing. As the Windows
// shell did, the user confirms first ("Oui"/"Non"); a refusal leaves the
// file where it is. Nothing is reported: a failed deletion leaves the file
// in place. Answers whether the file went to the trash.
bool EnvoieCorbeille(const QString& chemin, QWidget* parent = nullptr);
