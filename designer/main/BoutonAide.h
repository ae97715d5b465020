#pragma once

class QPushButton;
class QWidget;

// The designer's "Aide" button (`ComAide`): opens the designer's help page
// (OuvreAide) with the desktop's viewer, then names that file in its
// tooltip; the two boxes of OuvreAide when there is none or it cannot be
// opened.
QPushButton* BoutonAide(QWidget* fenetre);
