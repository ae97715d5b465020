#pragma once

class Organisate;

// Opens the FTP site explorer from the designer's main window: the main
// window hides, the explorer opens, not modal, and shows the main window
// again when it closes.
void LanceExplorateur(Organisate* fenetre);
