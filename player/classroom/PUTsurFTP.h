#pragma once
#include "ConnexionFTP.h"

#include <QString>

// The player's two calls to the course server for the trainee screens. Each
// opens a connection of its own (the host may carry ":port", 21 otherwise),
// logs in, works in ACTIVE mode (the server connects back for the data) and
// closes the connection again: nothing stays open between calls. Server
// folders are taken from the login folder. Both answer false on any failure
// (host, login, folder, transfer) and show nothing; the password goes
// nowhere but to the server.
//
// The calls block their caller for at most the time-outs below. The program
// repaints and runs its timers meanwhile, but takes no key or click; while
// it waits for the server's last word on a transfer it does neither. A
// server that goes away meanwhile ends the call at once.
namespace PUTsurFTP {
// Short, so that a display waits little for a server out of reach.
ConnexionFTP::Delais& delais();

// Sends the local file (Windows form) in ASCII as `nomDistant` into the
// server folder `dossier`, replacing any file of that name.
bool PutFtpFile(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
                const QString& nomDistant, const QString& fichierLocal);
// Creates the folder `nouveau` inside the server folder `dossier`; false
// when it exists already.
bool CreateDir(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
               const QString& nouveau);
}
