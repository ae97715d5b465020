#pragma once
#include <QString>

class MonLatte;

// One command to the trainee screens: "End", "BLOC" and "DEBLOC" as they
// are, any other text as a view command (ATA code, "\", the text), which
// `chose` then holds. Stand-in until the trainee screens are built: the
// command is written, followed by "$", as the one line of the local command
// file (TeleCom), nothing is sent to the course server and Istag stays
// hidden. Failures are passed over.
void TelecStagiaire(MonLatte& principale, QString& chose);
