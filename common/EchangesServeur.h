#pragma once
#include "ConnexionFTP.h"
#include "ListeFTP.h"
#include "PassageEssai.h"
#include "Telecharger.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The exchanges of a program with one server, made on a thread of their own
// so that no window ever waits for the server: commands go in (list a
// folder, download, upload, rename, delete, make a folder, fetch a web
// address), each answered at once by its number; progress and results come
// out as signals. Commands run one after the other in the order given (one
// queue per server: a program that talks to two servers makes two objects).
//
// Threads. The object is made, used and destroyed on one thread (the
// window's); its signals are sent on that thread, from its event loop, never
// from inside a call. The worker thread reads no setting, maps no drive and
// touches no widget: paths given here are native paths, the account and the
// time-outs are read when the object is made.
//
// FTP. The connection is opened and the login checked by the first command
// (or by connecter()), then kept for the commands that follow; a command
// that finds no connection (the last one failed to connect) connects again.
// With `connexionParCommande`, each command logs in afresh and closes the
// connection after it. Time-outs are the account's `delais` (by default
// ConnexionFTP's: 15 s to connect, 30 s of silence); web fetches take theirs
// from Telechargement::Options. A listing larger than 64 MB fails.
//
// Files. A download writes to a temporary file beside its target, which
// takes the target's place only once the whole file came: the previous file
// stays whole on any failure or cancel. An upload (unless `direct`) goes up
// as "." + name + ".envoi" and takes its place by a rename once whole; a
// failed or cancelled one leaves the server's file as it was and removes its
// partial copy while the server still answers. A web fetch without a target
// goes to a new private temporary file (TemporairePrive, under `programme`)
// which the receiver of `termine` owns; on failure or cancel that file is
// removed by this object, never handed over.
//
// Cancel. annuler() drops a waiting command, or stops the running one
// within a few hundredths of a second (about a second for a web fetch); a
// cancelled command sends no more signal. annulerTout() does so for all.
// Destroying the object cancels everything and returns at once, whatever
// the worker is doing: the worker owns what it uses (shared state), ends the
// command under way on its own as for a cancel (TravauxOrphelins keeps its
// thread meanwhile) and tells no one; the files this object owned are
// removed, those of the command under way by the worker as it ends. The
// partial copy of an upload cut short then goes too when the server answers
// within a second; else it stays on the server under its temporary name,
// never in the place of the file.
class EchangesServeur : public QObject {
    Q_OBJECT
public:
    struct Compte {
        QString hote;
        QString utilisateur;
        QString motDePasse;
        bool passif = true;
        bool ascii = false;
        ConnexionFTP::Delais delais = ConnexionFTP::delaisParDefaut();
        bool connexionParCommande = false;
        // The course server of the program's FTP settings as they are now
        // (EtatFTP::programme(): server, user, password), the rest by default.
        static Compte programme();
    };

    enum class Genre {
        Connexion,
        Liste,
        Reception,
        Envoi,
        Renommage,
        SuppressionFichier,
        SuppressionDossier,
        CreationDossier,
        Taille,
        Web
    };

    struct Resultat {
        int numero = 0;
        Genre genre = Genre::Connexion;
        bool reussi = false;
        // Why it failed, fit for a log; never the password.
        QString erreur;
        // The server's name for the folder listed, or for the login folder.
        QString dossier;
        QList<EntreeFTP> entrees;
        // The local file received (a web fetch: owned by the receiver).
        QString fichier;
        // A web fetch failed because the server has no such file (an
        // address that answered, unlike one that could not be reached).
        bool absent = false;
        qint64 taille = -1;
    };

    // A queue for the FTP server of `compte` (also fetching web addresses).
    explicit EchangesServeur(const Compte& compte, const QString& programme = QString(), QObject* parent = nullptr);
    // A queue for web fetches only; `programme` names the private temporary folder.
    explicit EchangesServeur(const QString& programme, QObject* parent = nullptr);
    ~EchangesServeur() override;

    // Each answers the command's number (above 0).
    int connecter();
    // Enters `dossier` and lists it: entries in the server's order, names
    // filtered (ListeFTP), and the server's name for the folder.
    int lister(const QString& dossier);
    int recevoir(const QString& chemin, const QString& fichierLocal);
    // `dossier` (when given) is entered first, relative to the login folder.
    int envoyer(const QString& fichierLocal, const QString& chemin, const QString& dossier = QString(),
                bool direct = false);
    int renommer(const QString& ancien, const QString& nouveau);
    int supprimerFichier(const QString& chemin);
    int supprimerDossier(const QString& chemin);
    int creerDossier(const QString& chemin);
    int taille(const QString& chemin);
    // Fetches a web (or ftp) address to `fichierLocal`, or to a new private
    // temporary file when it is empty.
    int telecharger(const QString& adresse, const Telechargement::Options& options = {},
                    const QString& fichierLocal = QString());

    void annuler(int numero);
    void annulerTout();
    // True while a command runs or waits.
    bool occupe() const;
    // The commands given and not yet ended or cancelled, in order.
    QList<int> enCours() const;

    // Test hook: where the tests hold a command on the worker, called with each
    // command's number before it runs; taken by each object when it is made.
    using Passage = PassageEssai<EchangesServeur, int>;

Q_SIGNALS:
    // A command starts on the worker.
    void commence(int numero);
    // Bytes moved so far and the total (0 when unknown), a few times a second at most.
    void progression(int numero, qint64 fait, qint64 total);
    void termine(const EchangesServeur::Resultat& resultat);

private:
    struct Commande;
    struct Partage;
    // Both queues: the worker starts once all it reads is set.
    EchangesServeur(const Compte& compte, bool ftp, const QString& programme, QObject* parent);
    int ajouter(Commande commande);
    int simple(Genre genre, const QString& chemin = QString(), const QString& autre = QString());
    void livrer();
    static void travailler(Partage& p);

    std::shared_ptr<Partage> m_partage;
    QList<int> m_enCours;
};

Q_DECLARE_METATYPE(EchangesServeur::Resultat)
