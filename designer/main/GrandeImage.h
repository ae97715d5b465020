#pragma once
#include <QString>

class QWidget;

// Will show a photo full screen until clicked; does nothing yet.
void AfficheGrandeImage(const QString& chemin, QWidget* fenetre);
