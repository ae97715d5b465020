#pragma once
#include "ConnexionFTP.h"

#include <QObject>
#include <QTimer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class EchangesServeur;

// The uploads of the trainee-screen command file to the course server, made
// on a thread of their own so that the player never waits for the server.
// One runs at a time. A command given while one runs waits; a newer one
// takes the place of the one waiting, so that the stations end on the
// latest command. When an upload ends, the one waiting starts, then the
// result of the ended one goes to its `resultat`.
//
// Everything here runs on the program's main thread but the upload itself,
// which the server worker (EchangesServeur) makes on its own thread: in
// active mode and ASCII, one connection per command, straight to its name.
class EnvoiStagiaires : public QObject {
    Q_OBJECT
public:
    struct Envoi {
        QString hote;
        QString utilisateur;
        QString motDePasse;
        QString dossier;
        QString nomDistant;
        // The local file, native path; read when its upload starts.
        QString fichier;
        ConnexionFTP::Delais delais;
        // Told whether the upload succeeded, on the program's main thread.
        std::function<void(bool envoye)> resultat;
    };

    static EnvoiStagiaires& courant();

    // Starts the upload, or keeps it waiting in place of any other.
    void envoyer(Envoi envoi);
    // Forgets the upload waiting, if any; the one running goes on.
    void oublierAttente();
    // True while an upload runs or waits.
    bool occupe() const { return m_numero != 0 || m_attente.has_value(); }
    // For the end of the program: `suite` is told, on the program's main
    // thread, once no upload runs or waits any more (true), or when `ms`
    // have passed (false): the upload running is then stopped and the one
    // waiting forgotten, and no result of them comes later. With nothing
    // running, `suite` is told at once, before finir returns. Nothing waits
    // meanwhile: the program goes on with its events. A running upload that
    // a waiting one replaces is stopped at once, so the last command gets
    // the whole time. A second finir while one is under way replaces its
    // `suite`.
    void finir(int ms, std::function<void(bool toutEnvoye)> suite);
    // True from finir until its `suite` was told.
    bool enFin() const { return m_enFin; }

Q_SIGNALS:
    // No upload runs or waits any more.
    void libre();

private:
    EnvoiStagiaires();
    ~EnvoiStagiaires() override;
    void lancer(Envoi envoi);
    // Takes the result of the upload when it ended.
    void recolter(bool envoye);
    // Stops the running upload so that the one waiting starts at once.
    void ceder();
    void arreter();
    // The end of finir: its bound stopped, its `suite` told.
    void conclure(bool toutEnvoye);

    std::unique_ptr<EchangesServeur> m_echanges;
    QString m_compte;
    int m_numero = 0;
    std::function<void(bool)> m_resultat;
    std::optional<Envoi> m_attente;
    bool m_enFin = false;
    QTimer* m_limite = nullptr;
    std::function<void(bool)> m_suite;
};
