#pragma once
#include <QString>

class Organisate;
class QIcon;

// Opens the designer's printing and preview windows from its main window:
// "Command15" the course preview, "Command16" the picture printing and
// "CLivreduMaitre" the teacher's book. The main window hides; the window
// opens not modal with what it reads of the main window taken at that
// moment, and the main window comes back when it closes. False for a
// button this does not know. "Command13" prints the open course over the
// main window, which stays visible.
bool LanceImpression(Organisate* fenetre, const QString& bouton, const QIcon& icone);
