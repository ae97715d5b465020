#pragma once

class Organisate;
class QIcon;

// Opens the picture tools from the designer's main window: the main window
// hides and the tool shows itself, not modal; when the tool closes the main
// window comes back and re-reads its list of available views (`File2`),
// which may have received new views.
// The capture window ("BCapture"), over the main window's views folder.
void LanceConverteur(Organisate* fenetre);
// The ORMO copy window ("Ormo"), with `icone` as its window icon.
void LanceOrmo(Organisate* fenetre, const QIcon& icone);
