#include "Instructeur.h"

Instructeur::Instructeur(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Instructeur"));
    setWindowTitle(QStringLiteral("Instructeur"));
}
