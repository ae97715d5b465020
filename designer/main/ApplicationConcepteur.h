#pragma once
#include <QString>

// The settings application of the designer ("Duzovodoridu"), under which
// its main window and its tool windows (the folder update tool, the FTP
// site explorer) keep their settings. A header of its own so that the tool
// windows need not know the main window.
struct ApplicationConcepteur {
    static QString nom() { return QStringLiteral("Duzovodoridu"); }
};
