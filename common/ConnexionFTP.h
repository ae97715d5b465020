#pragma once
#include "ListeFTP.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

struct AppelFTP;
class PoigneesCurl;

// One connection to one FTP server, over libcurl (each exchange an AppelFTP
// run on the connection's PoigneesCurl; the host as HoteFTP reads it). The control connection is
// opened and the login checked by connecter(), then kept for the calls that
// follow (libcurl logs in again by itself when the server dropped it).
//
// Server paths are absolute ("/notes.txt") or relative to the current
// folder, which this object keeps: changerRepertoire() asks the server to
// enter the folder and keeps the server's own name for it.
//
// Every call blocks its caller until the server answered, the call was
// cancelled or a time-out ran out: `delais.connexionMs` for reaching the
// server and logging in, `delais.silenceMs` for a server or a transfer that
// stays silent. Meanwhile `pendantAttente`, when set, runs every few
// hundredths of a second on the calling thread, where it may call
// annuler(); it runs too once the data of a transfer went, before the copy
// takes its place (see deposer() and recevoir()), where a cancel still keeps
// it out of place. Nothing else of the caller's thread runs during a call: the
// programs make their calls on a worker thread (see EchangesServeur), never
// on a window's.
//
// No text of this class (erreur() included) ever holds the password, and
// nothing here writes to a log. A name or password holding CR, LF or NUL
// never reaches the server: the call fails at once.
class ConnexionFTP {
public:
    struct Delais {
        int connexionMs = 15000;
        int silenceMs = 30000;
    };
    // The time-outs every new connection starts with.
    static Delais& delaisParDefaut();

    // Readies the network library once for the whole program (every new
    // connection does it too). A program that opens connections on threads
    // of its own calls it on its main thread before starting any of them.
    static void initialiserBibliotheque();

    ConnexionFTP();
    ~ConnexionFTP();
    ConnexionFTP(const ConnexionFTP&) = delete;
    ConnexionFTP& operator=(const ConnexionFTP&) = delete;

    // Passive mode by default; false for the active mode (the server opens
    // the data connection back to this machine).
    bool passif = true;
    // Transfers in ASCII (TYPE A) instead of binary.
    bool ascii = false;
    Delais delais = delaisParDefaut();
    std::function<void()> pendantAttente;
    // Called while a transfer runs with the bytes moved so far and the total
    // (0 when unknown); answering false cancels the transfer.
    std::function<bool(qint64 fait, qint64 total)> progression;

    // Closes any connection, then connects and logs in. False when the host
    // text is not a host, the server cannot be reached or refuses the login.
    // An empty login logs in anonymously ("anonymous").
    bool connecter(const QString& hote, const QString& utilisateur, const QString& motDePasse);
    // Closes the connection (QUIT); later calls fail until connecter().
    void fermer();
    bool connectee() const { return m_connectee; }

    // The server's name for the current folder, asked of the server; empty on failure.
    QString repertoireCourant();
    bool changerRepertoire(const QString& chemin);
    bool creerRepertoire(const QString& chemin);
    bool supprimerRepertoire(const QString& chemin);
    bool supprimerFichier(const QString& chemin);
    bool renommer(const QString& ancien, const QString& nouveau);
    // Sends a local file (native path); an existing server file is replaced.
    bool envoyer(const QString& fichierLocal, const QString& chemin);
    // The same, replacing the server's file only once the whole file went
    // up: it is sent as "." + name + ".envoi" beside its place, then renamed
    // (straight to its place on a server that will not rename onto an
    // existing file). A failed transfer leaves the server's file as it was
    // and removes the partial copy when the server still answers; a
    // cancelled one never falls back to sending straight to the place.
    bool deposer(const QString& fichierLocal, const QString& chemin);
    // The name a file goes up under before it takes its place.
    static QString nomProvisoire(const QString& cheminAbsolu);
    // Fetches a server file into a local one (native path). The data goes to
    // a temporary file beside it, which takes the target's place only once
    // the whole file came: on any failure the previous local file is whole.
    bool recevoir(const QString& chemin, const QString& fichierLocal);
    // The entries of a server folder, in the server's order, names filtered
    // (see ListeFTP); no value when the folder cannot be listed.
    std::optional<QList<EntreeFTP>> lister(const QString& dossier);
    // Size of a server file in bytes, -1 when it cannot be read.
    qint64 taille(const QString& chemin);

    // Stops the call that is running (from a hook or a timer during it).
    void annuler() { m_annule = true; }
    bool occupee() const { return m_occupee; }
    // True when the last call ended because it was cancelled.
    bool derniereAnnulee() const { return m_derniereAnnulee; }
    // True while deposer() does what must not be cut short: the rename that
    // puts the whole copy in place, or the removal of the partial copy of a
    // failed transfer. A hook that cancels calls lets these run.
    bool enNettoyage() const { return m_nettoyage; }
    // Why the last call failed, in words fit for a log; never the password.
    QString erreur() const { return m_erreur; }
    // Puts back the reason of an earlier failure (after a clean-up call
    // whose own outcome does not matter).
    void setErreur(const QString& texte) { m_erreur = texte; }
    // The absolute server path a call would use for `chemin`.
    QString cheminAbsolu(const QString& chemin) const;

private:
    enum class Fin { Ok, Echec, Detruite };
    bool commencer();
    Fin executer(AppelFTP& appel);
    Fin commandes(const QList<QByteArray>& liste, QList<QByteArray>* reponses = nullptr);
    bool commande(const QList<QString>& verbes, const QList<QString>& chemins);
    QByteArray urlServeur() const;
    QByteArray url(const QString& cheminAbsolu, bool dossier) const;
    bool cheminValide(const QString& chemin);
    void echec(const QString& texte);

    std::unique_ptr<PoigneesCurl> m_poignees;
    std::shared_ptr<bool> m_vivante = std::make_shared<bool>(true);
    bool m_connectee = false;
    bool m_occupee = false;
    bool m_annule = false;
    bool m_derniereAnnulee = false;
    bool m_nettoyage = false;
    bool m_fermerApres = false;
    bool m_utf8 = false;
    bool m_mlsd = false;
    QString m_hote;
    int m_port = 21;
    QByteArray m_utilisateur;
    QByteArray m_motDePasse;
    QString m_motDePasseTexte;
    QString m_courant;
    QString m_erreur;
};
