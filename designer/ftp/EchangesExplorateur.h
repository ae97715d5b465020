#pragma once
#include "EchangesServeur.h"

#include <QHash>
#include <QObject>
#include <functional>
#include <memory>

// The FTP explorer's exchanges with the course server, over one server
// worker (EchangesServeur) for the account in EtatFTP. connecter() makes a
// new worker with the host, login and password EtatFTP holds then, and
// logs in; the commands after it go to that worker, one after the other.
// Without a login that succeeded (none yet, the last one refused, or
// oublier() called) every command fails without asking the server.
//
// Each command takes what to do with its result (its suite). A suite runs
// on the window's thread from the event loop, never inside the call that
// gave the command, and exactly once: annulerTout() stops the commands and
// hands each suite a failure (the partial file of a download never takes
// the place of the local file; see EchangesServeur for what an upload
// leaves). Destroying this object cancels everything and runs no suite.
class EchangesExplorateur : public QObject {
    Q_OBJECT
public:
    using Resultat = EchangesServeur::Resultat;
    using Suite = std::function<void(const Resultat&)>;

    explicit EchangesExplorateur(QObject* parent = nullptr);
    ~EchangesExplorateur() override;

    // The previous worker goes with its commands (their suites get a
    // failure); then the login on a new one.
    void connecter(Suite suite);
    // The login is forgotten: later commands fail until connecter().
    void oublier();
    bool connecte() const { return m_serveur && m_connecte; }

    void lister(const QString& dossier, Suite suite);
    void recevoir(const QString& chemin, const QString& fichierLocal, Suite suite);
    // Through a temporary name on the server (see EchangesServeur::envoyer).
    void envoyer(const QString& fichierLocal, const QString& chemin, Suite suite);
    void renommer(const QString& ancien, const QString& nouveau, Suite suite);
    void supprimerFichier(const QString& chemin, Suite suite);
    void supprimerDossier(const QString& chemin, Suite suite);
    void creerDossier(const QString& chemin, Suite suite);
    void taille(const QString& chemin, Suite suite);

    // Stops every command given; each suite then gets a failure.
    void annulerTout();
    // A command was given and its suite has not run yet.
    bool occupe() const { return !m_suites.isEmpty(); }
    // The current worker, none before the first connection.
    EchangesServeur* serveur() const { return m_serveur.get(); }

Q_SIGNALS:
    // Bytes moved so far by the running transfer and its total (0 when unknown).
    void progression(qint64 fait, qint64 total);

private:
    void suivre(int numero, Suite suite);
    // A failure handed to `suite` from the event loop.
    void refuser(EchangesServeur::Genre genre, Suite suite, const QString& erreur);
    void terminer(const Resultat& resultat);

    std::unique_ptr<EchangesServeur> m_serveur;
    bool m_connecte = false;
    QHash<int, Suite> m_suites;
    // Numbers given to failures that never reached a worker.
    int m_refus = 0;
};
