#pragma once
#include <QString>
#include <QtGlobal>
#include <atomic>

namespace Telechargement {
inline constexpr long attenteConnexion = 15;
inline constexpr long attenteBlocage = 30;

// Why a download failed.
enum class Echec {
    Aucun,       // it did not fail
    Absent,      // the server answered that it has no such file
    Injoignable, // no server answered at that address
    Delai,       // the server stopped answering (a time-out)
    Autre,       // anything else (a local file, a refusal, a cut transfer)
};

// The limits of one download: connecting waits at most `connexion` seconds,
// a transfer that stalls (less than a byte a second) for `blocage` seconds
// is abandoned, and one that lasts more than `totale` seconds too (0: no
// limit). When `abandon` is given, setting it (from any thread) ends the
// download at once (within a few hundredths of a second), as a failure,
// even while the server does not answer.
struct Options {
    long connexion = attenteConnexion;
    long blocage = attenteBlocage;
    long totale = 0;
    const std::atomic<bool>* abandon = nullptr;
    // A file larger than this many bytes is abandoned as a failure (0: no limit).
    qint64 tailleMax = 0;
    // With `tailleMax`: a larger file is no failure, its first `tailleMax`
    // bytes are kept and nothing more is fetched.
    bool garderDebut = false;
    // The schemes the address and its redirections may use, as libcurl
    // names them ("http,https" for a web page only).
    const char* protocoles = "http,https,ftp";
    // When given, gets why the download failed (Aucun when it did not).
    Echec* echec = nullptr;
};
}

// Downloads a web address (http, https or ftp) to a local file (Windows or
// native path) and answers whether the file exists afterwards. The previous
// local file is deleted first, so a failed download leaves no file and
// answers false. The download goes to a temporary file beside the target,
// which takes the target's place only once complete; an error status from
// the server counts as a failure. Connecting waits at most
// `Telechargement::attenteConnexion` seconds, and a transfer that stalls for
// `Telechargement::attenteBlocage` seconds is abandoned.
bool Telecharger(const QString& adresse, const QString& cheminLocal);
// The same within other limits.
bool Telecharger(const QString& adresse, const QString& cheminLocal, const Telechargement::Options& options);
// The same to a native path, which is taken as it is: it reads no settings
// and maps no drive, so that a worker thread may run it.
bool TelechargerNatif(const QString& adresse, const QString& natif, const Telechargement::Options& options);
// Downloads to a native path, replacing the file there only once the whole
// file came: on any failure the previous file is whole, or there is none.
// Like TelechargerNatif, reads no settings and may run on any thread.
bool RemplacerParTelechargement(const QString& adresse, const QString& natif, const Telechargement::Options& options);
