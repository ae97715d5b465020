#pragma once

class QPushButton;
class QWidget;

// The editor's two save buttons, "UP  DATE" (`Command18`) and "AJOUTE"
// (`Command19`): a column one letter wide beside the text, their captions
// written down it (BoutonVertical), 255 twips wide unless a
// letter needs more; their height is the layout's, hidden until a save
// applies.
namespace BoutonsSauvegarde {
struct Paire {
    QPushButton* miseAJour = nullptr;
    QPushButton* ajout = nullptr;
};
Paire creer(QWidget* parent);
}
