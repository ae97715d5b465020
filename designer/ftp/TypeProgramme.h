#pragma once
#include <QString>

// Files that the desktop's default action would run, or hand to a program
// that runs them, instead of showing them: launchers, scripts, executables
// and installers, known by their name or by their content. A file fetched
// from the course server for viewing is never opened when it is one.
namespace TypeProgramme {
bool lanceUnProgramme(const QString& cheminNatif);
}
