#pragma once
#include <QString>

// The files the player leaves behind for the time it runs, removed when it
// ends: the private copy of the last view fetched from the web site (when
// views come from there) and the trainee screens' command file.
namespace FichiersDeSeance {
void effacer(bool imageWeb, const QString& commandesNatif);
}
