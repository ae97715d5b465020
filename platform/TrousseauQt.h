#pragma once
#include "Trousseau.h"

#include <functional>

namespace QKeychain {
class Job;
}

// The desktop keyring through QtKeychain (Secret Service or KWallet over the
// session bus). Before the first use it checks that a session bus answers
// (SondeBus) and that a keyring service is running or can be started on
// it; the check runs on the keyring's thread and the caller waits for it at
// most attenteDisponibiliteMs, once per object: a bus that is missing, that
// accepts connections and never answers, or that does not answer in time
// leaves the keyring unavailable, and the caller goes on. A keyring that does
// not answer within `delaiMs` (an unlock prompt left open, a hung service)
// counts as unavailable for the rest of the run, so the program never waits
// on it twice. The keyring's jobs run on a thread of their own, with its
// event loop; the calling thread (the window's one included) only blocks
// until the answer comes or `delaiMs` has passed, and runs no event loop of
// its own meanwhile: no handler of the program runs inside a keyring call.
class TrousseauQt : public Trousseau {
public:
    explicit TrousseauQt(int delaiMs = 60000);

    // The bus daemon's first answer, each of the two questions to the bus,
    // and the whole availability check as the caller waits for it.
    static constexpr int attenteSondeMs = 250;
    static constexpr int attenteAppelBusMs = 250;
    static constexpr int attenteDisponibiliteMs = 2000;

    bool disponible() override;
    Reponse lire(const QString& service, const QString& compte, QString* motDePasse) override;
    Reponse ecrire(const QString& service, const QString& compte, const QString& motDePasse) override;
    Reponse effacer(const QString& service, const QString& compte) override;

private:
    enum class Etat { Inconnu, Oui, Non };
    // Runs the job that `creer` makes, on the keyring's thread.
    Reponse executer(const std::function<QKeychain::Job*()>& creer, QString* texte);
    Etat m_etat = Etat::Inconnu;
    int m_delaiMs;
};
