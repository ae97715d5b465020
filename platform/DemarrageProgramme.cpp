#include "DemarrageProgramme.h"
#include "LocaleSysteme.h"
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
    QApplication::setApplicationName(nom);
    QApplication::setFont(police());
    // Qt's own texts (sizes, dates, file types in the file dialogs) follow
    // the default locale, not only the translations.
    QLocale::setDefault(LocaleSysteme::locale());
    TraductionsQt::installer(application);
}

}
