#pragma once
#include "Trousseau.h"

namespace QKeychain {
class Job;
}

// The desktop keyring through QtKeychain (Secret Service or KWallet over the
// session bus). Before the first use it checks, with short time-outs, that a
// session bus exists and that a keyring service is running or can be
// started on it; otherwise it is unavailable at once. A keyring that does
// not answer within `delaiMs` (an unlock prompt left open, a hung service)
// counts as unavailable for the rest of the run, so the program never waits
// on it twice. While it waits it lets the program repaint, takes no input.
class TrousseauQt : public Trousseau {
public:
    explicit TrousseauQt(int delaiMs = 60000);

    bool disponible() override;
    Reponse lire(const QString& service, const QString& compte, QString* motDePasse) override;
    Reponse ecrire(const QString& service, const QString& compte, const QString& motDePasse) override;
    Reponse effacer(const QString& service, const QString& compte) override;

private:
    enum class Etat { Inconnu, Oui, Non };
    Reponse executer(QKeychain::Job* travail, QString* texte);
    Etat m_etat = Etat::Inconnu;
    int m_delaiMs;
};
