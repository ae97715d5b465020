#pragma once
#include <QString>

// Downloads a web address (http, https or ftp) to a local file (Windows or
// native path) and answers whether the file exists afterwards. The previous
// local file is deleted first, so a failed download leaves no file and
// answers false. The download goes to a temporary file beside the target,
// which takes the target's place only once complete; an error status from
// the server counts as a failure. Connecting waits at most
// `Telechargement::attenteConnexion` seconds, and a transfer that stalls for
// `Telechargement::attenteBlocage` seconds is abandoned.
bool Telecharger(const QString& adresse, const QString& cheminLocal);

namespace Telechargement {
inline constexpr long attenteConnexion = 15;
inline constexpr long attenteBlocage = 30;
}
