#pragma once
#include <QLocale>

class QCoreApplication;

// Qt's own texts (the Yes, No and Cancel buttons, the file dialogs) in the
// programs' language: Debian's Qt translations (package
// qt6-translations-l10n) for the locale the programs write numbers and
// dates in (LocaleSysteme: French unless a setting names another).
namespace TraductionsQt {
// Loads the translations of `locale` into the application; false when Qt
// has none for it (English needs none).
bool installer(QCoreApplication& application, const QLocale& locale);
// The same for the programs' locale.
bool installer(QCoreApplication& application);
}
