#pragma once
#include <QString>

class QApplication;

// What each of the three programs does first with its application object:
// its name (under which the single-copy lock and the title of boxes without
// a title of their own go) and Qt's texts in the programs' language. No
// display name is set, so the platform appends nothing to a window's title:
// every window shows the title its program gives it, and no more.
namespace DemarrageProgramme {
void preparer(QApplication& application, const QString& nom);
}
