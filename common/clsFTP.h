#pragma once
#include "ConnexionFTP.h"
#include "DictionnaireOrdonne.h"

#include <QString>
#include <memory>

// The FTP client of the programs: one connection at a time to the course
// server, shared program-wide through EtatFTP. Creating an instance opens a
// session (EtatFTP::hSession); Connexion logs in with EtatFTP's host
// ("name" or "name:port", port 21 by default), login and password, passive
// mode, and makes the session the program's connection (hConnexion); every
// other operation works on hConnexion and fails without one. Releasing the
// instance closes its session and clears the handles that point at it.
//
// Each operation blocks its thread until the server answered or a time-out
// ran out (see ConnexionFTP; no event of the thread runs meanwhile, so the
// windows use EchangesServeur instead) and answers success or failure; it shows no message and
// logs nothing: erreur() tells the caller why, without the password. Server
// paths are absolute or relative to the current folder; local paths are in
// Windows form (mapped through CarteLecteurs) or native.
class clsFTP {
public:
    clsFTP();
    ~clsFTP();
    clsFTP(const clsFTP&) = delete;
    clsFTP& operator=(const clsFTP&) = delete;

    // Closes the program's connection, then connects and checks the login.
    bool Connexion();
    // The server's current folder, "" on failure.
    QString DonneRepertoireCourant();
    bool CreeRepertoire(const QString& sRepertoire);
    bool AttribueRepertoireCourant(const QString& sRepertoire);
    // Binary transfer; a server file of that name is replaced, and only once
    // the whole file went up: it is sent as "." + name + ".envoi" beside its
    // place, then renamed (straight to its place on a server that will not
    // rename onto an existing file). A failed transfer leaves the server's
    // file as it was and removes the partial copy when the server still answers.
    bool UploadFichier(const QString& sCheminLocal, const QString& sNomSurSite);
    bool RenommeFichier(const QString& sAncienNom, const QString& sNouveauNom);
    // Makes sRepertoire (ending in "/") the current folder and adds its
    // entries in the server's order: a folder as "?" + sRepertoire + name +
    // "/", a file as sRepertoire + name, the item being the name. Folders
    // whose name begins with "." are left out. When the folder cannot be
    // entered nothing is added.
    void EnumereFichier(DictionnaireOrdonne& Pdic, const QString& sRepertoire);
    // Replaces the local file only once the whole file came.
    bool DownloadFichier(const QString& sNomSurSite, const QString& sCheminLocal);
    bool EffaceFichier(const QString& sNomSurSite);
    bool EffaceRepertoire(const QString& sRepertoire);

    // This instance's session: its time-outs, progress and waiting hooks.
    ConnexionFTP& session() { return *m_session; }
    // Why the last operation on the program's session failed.
    static QString erreur();

private:
    std::unique_ptr<ConnexionFTP> m_session;
};
