#include "PointeurOccupe.h"

#include <QCursor>
#include <QGuiApplication>

namespace PointeurOccupe {

void montrer(bool occupe)
{
    if (occupe) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

}
