#pragma once
#include "EchangesServeur.h"
#include "TransfertBase.h"

#include <QDateTime>
#include <QObject>
#include <functional>
#include <optional>

// The text base upload's talk with the course server, on the server worker
// (EchangesServeur), so that the window never waits for the server: log
// in, fetch the server's copy into a private folder, compare the stamps,
// then (after the window's question) send the base in the copy's place.
// The window answers the questions and shows the outcome through the
// callbacks, each called on the window's thread between two exchanges;
// `fin` comes once, last, on every path. Destroying the object cancels the
// exchange under way: the server's copy stays as it was (a partial upload
// never takes its place) and the private copy goes.
class EnvoiBaseServeur : public QObject {
    Q_OBJECT
public:
    enum class Question {
        // The server's copy could not be fetched: send without checking?
        Distance,
        // The server's copy is older: send the local base?
        Retard
    };
    struct Rappels {
        std::function<bool(Question)> demander;
        // The outcome, for the status label.
        std::function<void(const QString&)> etat;
        // Closes the local base before it goes up.
        std::function<void()> fermerBase;
        std::function<void()> fin;
    };

    // `appNom`: the player's application name; `db`: the local base
    // (Windows form); `tamponLocal`: its stamp, read before.
    EnvoiBaseServeur(const EchangesServeur::Compte& compte, const QString& appNom, const QString& db,
                     const std::optional<QDateTime>& tamponLocal, Rappels rappels, QObject* parent = nullptr);
    void demarrer();

private:
    void resultat(const EchangesServeur::Resultat& r);
    void envoyer(bool connecterAvant);
    void finir(const QString& etat = QString());

    enum class Etape { Connexion, Copie, Reconnexion, Dossiers, Envoi, Fini };
    EchangesServeur* m_echanges;
    TransfertBase m_transfert;
    QString m_db;
    std::optional<QDateTime> m_tamponLocal;
    Rappels m_rappels;
    Etape m_etape = Etape::Connexion;
    int m_attendu = 0;
    bool m_sansCopie = false;
};
