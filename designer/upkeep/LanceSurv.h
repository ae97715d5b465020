#pragma once

class Organisate;
class QIcon;

// Opens the folder update tool from the designer's main window: the main
// window hides, the tool takes `icone` as its window icon and shows itself,
// not modal; the main window's text database is closed while the tool is
// open and opened again on the active base (`db`) when it closes, and the
// main window comes back. With a course open, the tool's source folder is
// that course's views folder.
void LanceSurv(Organisate* fenetre, const QIcon& icone);
