/*
 * Installs Qt's own translation catalogue for a locale, by default the programs' locale from
 * LocaleSysteme.
 */
#include "TraductionsQt.h"
#include "LocaleSysteme.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace TraductionsQt {

bool installer(QCoreApplication& application, const QLocale& locale)
{
    // "qt_<language>" is Qt's catalogue that brings in those of its modules
    // (qtbase, qtmultimedia...).
    auto* traducteur = new QTranslator(&application);
    // The translator is parented to the application, so it lives as long as the application does.
    // If the load or the install fails, it is deleted at once.
    if (!traducteur->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducteur)) {
        delete traducteur;
        return false;
    }
    return true;
}

bool installer(QCoreApplication& application)
{
    return installer(application, LocaleSysteme::locale());
}

}
