#pragma once
#include "ConnexionFTP.h"
#include "EchangesServeur.h"

#include <QString>

// How the player reaches the course server for the trainee screens (their
// command file, the classroom folder): ACTIVE mode (the server connects back
// for the data), ASCII, a connection of its own for each command, logged in
// afresh and closed again, so that nothing stays open between two commands
// (the host may carry ":port", 21 otherwise). The commands themselves run on
// the server worker (EchangesServeur, see EnvoiStagiaires and
// ZoneStagiaires), never on the window's thread; the password goes nowhere
// but to the server.
namespace PUTsurFTP {
// Short, so that a server out of reach holds an upload little. Read on the
// program's main thread only.
ConnexionFTP::Delais& delais();

// The course server as the trainee screens reach it, for the server worker:
// active mode, ASCII, a connection of its own for each command, these
// time-outs.
EchangesServeur::Compte compte(const QString& hote, const QString& utilisateur, const QString& motDePasse,
                               const ConnexionFTP::Delais& delais);
}
