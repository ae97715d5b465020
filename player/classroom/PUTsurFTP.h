#pragma once
#include "ConnexionFTP.h"
#include "EchangesServeur.h"

#include <QString>
#include <atomic>

// The player's two calls to the course server for the trainee screens. Each
// opens a connection of its own (the host may carry ":port", 21 otherwise),
// logs in, works in ACTIVE mode (the server connects back for the data) and
// closes the connection again: nothing stays open between calls. Server
// folders are taken from the login folder. Both answer false on any failure
// (host, login, folder, transfer) and show nothing; the password goes
// nowhere but to the server.
//
// Each call lasts at most the time-outs below, and a server that goes away
// meanwhile ends it at once. The player makes its uploads on a thread of
// their own through EnvoiStagiaires, so that it never waits for the server;
// a call made on the program's main thread lets the program repaint and run
// its timers meanwhile, but takes no key or click.
namespace PUTsurFTP {
// Short, so that a server out of reach holds an upload little. Read on the
// program's main thread only.
ConnexionFTP::Delais& delais();

// The course server as the trainee screens reach it, for the server worker:
// active mode, ASCII, a connection of its own for each command, these
// time-outs.
EchangesServeur::Compte compte(const QString& hote, const QString& utilisateur, const QString& motDePasse,
                               const ConnexionFTP::Delais& delais);

// Sends the local file (Windows form) in ASCII as `nomDistant` into the
// server folder `dossier`, replacing any file of that name.
bool PutFtpFile(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
                const QString& nomDistant, const QString& fichierLocal);
// The same for any thread: the local file given by its native path (read
// when the transfer starts), the time-outs given; reads no setting and
// touches no widget. Once `arret` (when given) turns true, the call ends
// within a few hundredths of a second, failed.
bool PutFtpFileNatif(const QString& hote, const QString& utilisateur, const QString& motDePasse,
                     const QString& dossier, const QString& nomDistant, const QString& fichierNatif,
                     const ConnexionFTP::Delais& delais, const std::atomic<bool>* arret = nullptr);
// Creates the folder `nouveau` inside the server folder `dossier`; false
// when it exists already.
bool CreateDir(const QString& hote, const QString& utilisateur, const QString& motDePasse, const QString& dossier,
               const QString& nouveau);
}
