#pragma once
#include <QString>

class QApplication;
class QFont;

// What each of the three programs does first with its application object:
// its name (under which the single-copy lock and the title of boxes without
// a title of their own go), the font its windows were laid out for and Qt's
// texts in the programs' language. No display name is set, so the platform
// appends nothing to a window's title: every window shows the title its
// program gives it, and no more. A session bus whose daemon does not answer
// within attenteBusMs is put out of the program's reach first (SondeBus).
namespace DemarrageProgramme {
constexpr int attenteBusMs = 250;
void preparer(QApplication& application, const QString& nom);
// The windows' font: their sizes were set for an 8-point sans-serif of
// Arial's widths, which Liberation Sans (package fonts-liberation) has
// glyph for glyph; the machine's own sans-serif stands in when it is
// missing.
QFont police();
}
