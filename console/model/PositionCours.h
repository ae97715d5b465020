#pragma once
#include <QString>

// Where the running course stands as the console shows it: the five lines
// of the remote-control file as they were read (or as the manual mode set
// them), and the scale of the steps bar taken from the number of entries.
struct PositionCours {
    QString ata;
    QString vue;
    QString vues;
    QString prochaine;
    QString etape;
    // The number of entries as a whole number (the bar's scale).
    int pbMax = 0;
};
