#pragma once
class QWidget;

// At start-up: when the settings store cannot be used, tells the user once,
// in a box, that the program runs on its defaults and saves nothing; when
// it is read-only, that the program reads it and saves nothing.
namespace ControleReglages {
void signalerSiInutilisable(QWidget* parent = nullptr);
}
