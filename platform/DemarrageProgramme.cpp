#include "DemarrageProgramme.h"
#include "CarteLecteurs.h"
#include "LocaleSysteme.h"
#include "SondeBus.h"
#include "TraductionsQt.h"

#include <QApplication>
#include <QFont>

namespace DemarrageProgramme {

QFont police()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(8);
    return f;
}

void preparer(QApplication& application, const QString& nom)
{
    // Before any window: a stuck session bus would hold the first one shown.
    SondeBus::ecarterBusMuet(attenteBusMs);
    QApplication::setApplicationName(nom);
    QApplication::setFont(police());
    // Qt's own texts (sizes, dates, file types in the file dialogs) follow
    // the default locale, not only the translations.
    QLocale::setDefault(LocaleSysteme::locale());
    TraductionsQt::installer(application);
    // The drive map reads the settings store through this thread's
    // connection: it is built here, before any worker (a picture's decode)
    // turns a path of the course into a file of this machine.
    CarteLecteurs::courante();
}

}
