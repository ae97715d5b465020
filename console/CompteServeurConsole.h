#pragma once
#include "EchangesServeur.h"

#include <QString>

class QWidget;

// The console's reading of the course server's account before an FTP
// action: the player's name (console setting Chemin/AppNom, `appNom` as
// default; asked for when empty with the console's own question and stored
// at Chemin/Appnom), then the player's server settings (LitParametresFTP:
// what is missing is asked for and stored). An empty answer is stored and
// used as it is.
namespace CompteServeurConsole {
EchangesServeur::Compte lire(QString& appNom, QWidget* parent);
}
