#include "DemarrageProgramme.h"
#include "TraductionsQt.h"

#include <QApplication>

namespace DemarrageProgramme {

void preparer(QApplication& application, const QString& nom)
{
    QApplication::setApplicationName(nom);
    TraductionsQt::installer(application);
}

}
