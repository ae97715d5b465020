#include "MonLatte.h"

MonLatte::MonLatte(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("MonLatte"));
    setWindowTitle(QStringLiteral("Vuzaz"));
}
