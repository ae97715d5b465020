#pragma once
#include <QString>

// The desktop keyring: a password by (service, account). The program uses
// the system's one (TrousseauQt); tests install a double. Nothing behind
// this interface logs, prints or shows a password. Every call answers on
// the calling thread, which runs no event loop while it waits: no handler
// of the program runs inside a keyring call.
class Trousseau {
public:
    enum class Reponse {
        Ok,
        Absent,      // the keyring answered: nothing kept under that name
        Indisponible // no keyring, or it did not answer in time
    };

    virtual ~Trousseau() = default;

    // Whether a keyring may answer. Quick: never waits on a missing one.
    virtual bool disponible() = 0;
    virtual Reponse lire(const QString& service, const QString& compte, QString* motDePasse) = 0;
    virtual Reponse ecrire(const QString& service, const QString& compte, const QString& motDePasse) = 0;
    virtual Reponse effacer(const QString& service, const QString& compte) = 0;

    static Trousseau& courant();
    // The caller keeps ownership; nullptr goes back to the system's keyring.
    static void installer(Trousseau* trousseau);
};
