#pragma once
#include <QString>
#include <memory>

class clsFTP;
class ConnexionFTP;

// The FTP state of a program: one set, shared by every clsFTP instance and by
// the code around them. `hSession` is the session of the instance created
// last (none while no instance lives); `hConnexion` is that session once
// Connexion succeeded, and null while no connection exists (code may set it
// to null to have the next action connect again). The host, login and
// password are filled by the callers before Connexion; the password lives
// here in memory only (see Secrets for where it is kept).
class EtatFTP {
public:
    static EtatFTP& programme();

    ConnexionFTP* hSession = nullptr;
    ConnexionFTP* hConnexion = nullptr;
    QString sServeur;
    QString sUtilisateur;
    QString sMotDePasse;
    // Host of the course web site.
    QString sServeurWeb;
    // The program's one instance.
    std::unique_ptr<clsFTP> oFTP;

    // Releases the held instance first (closing its connection), then holds
    // a new one, whose session stays open.
    clsFTP& nouveauFTP();
    // Releases the held instance: its connection and session are closed.
    void libererFTP();
};
