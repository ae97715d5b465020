#pragma once
#include <QString>
#include <functional>

class EchangesExplorateur;

// One file between a local folder and the course server, as the explorer's
// commands move them, through the explorer's exchanges with the server. The
// local side is a folder in Windows form and a name taken from a server
// listing or from a list of the window: a name that could lead out of the
// folder ("..", a separator, a line break, NUL) is refused before anything
// is written or read, so that nothing a server names lands elsewhere.
// `fin` runs once, from the event loop, with true when the file went through.
namespace TransfertFichier {
// The native path of `nom` inside the folder; empty when the name is
// refused or the folder is on no mapped drive.
QString cheminLocal(const QString& dossierWindows, const QString& nom);
// Fetches a server file into the folder under `nom`, replacing a file of
// that name only once the whole file came.
void telecharger(EchangesExplorateur& echanges, const QString& cheminServeur, const QString& dossierWindows,
                 const QString& nom, std::function<void(bool)> fin);
// Sends the folder's file `nom` to a server path (a server file there is
// replaced only once the whole file went up).
void envoyer(EchangesExplorateur& echanges, const QString& dossierWindows, const QString& nom,
             const QString& cheminServeur, std::function<void(bool)> fin);
}
