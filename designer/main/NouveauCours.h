#pragma once
#include <QString>

class QWidget;

// Will create a new course ("Nouveau"): its chapter folder, its database
// table and its course file; does nothing yet.
void NouveauCours(QWidget* fenetre);
