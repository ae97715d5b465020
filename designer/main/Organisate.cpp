#include "Organisate.h"

Organisate::Organisate(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Organisate"));
    setWindowTitle(QStringLiteral("Duzovodoridu"));
}
