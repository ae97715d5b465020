#pragma once
class QWidget;

// At start-up: when the settings store cannot be used, tells the user once,
// in a box, that the program runs on its defaults and saves nothing; when
// it is read-only, that the program reads it and saves nothing; when
// another program holds it, that the program starts with what it could read
// and overwrites nothing it did not read.
namespace ControleReglages {
void signalerSiInutilisable(QWidget* parent = nullptr);
}
