#pragma once
#include <QString>

class QWidget;

// Will open one of the designer's tool windows (printing of views, of the
// course and of the teacher's book, screen capture...) named by the button
// that asks for it; does nothing yet.
void LanceOutil(const QString& bouton, QWidget* fenetre);
