#pragma once
#include "EchangesServeur.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QWidget;

// The trainer's notes on the course server, for the console and the
// designer: one file a owner code, "/notes" + code + ".txt" by FTP and
// Site + "notes" + code + ".txt" on the web, with a working copy
// "notes" + code + ".txt" in the program folder (or, with `copiesPrivees`,
// a private temporary file a action, removed at its end). Every exchange
// runs on the server worker (EchangesServeur): the window never waits. One
// action at a time: a call while one runs answers false and does nothing.
//
// The FTP connection is kept from one action to the next; it is dropped
// (and the next action asks `compte` for the account again) after a failed
// connection and after No to the creation question. The boxes are asked
// through Dialogues, titled with the program's name where they have a
// title. `fin` comes once, last, on every path of an action that started.
class NotesServeur : public QObject {
    Q_OBJECT
public:
    // `compte` reads (and asks for what is missing of) the server settings;
    // it runs only when no connection is kept. `programme` names the private
    // temporary folder and titles the boxes.
    NotesServeur(std::function<EchangesServeur::Compte()> compte, QWidget* fenetre,
                 const QString& programme = QStringLiteral("Instructeur"), bool copiesPrivees = false);
    ~NotesServeur() override;

    // The record of a note: the header (date " à " time "... Ata " ata
    // " Page " page, or date " " time when `page` is empty), the note's
    // lines, two empty lines; CR LF after each line.
    static QString enregistrement(const QDateTime& moment, const QString& ata, const QString& page,
                                  const QString& note);
    // "Fichier effacé le " + the date as DD/MM/YY.
    static QString ligneEffacement(const QDate& jour);
    // What "Voir les notes" shows of a notes file's lines: the first line
    // alone when it is empty, else all of them joined by CR LF.
    static QString texteAffiche(const QStringList& lignes);
    // The lines of a notes file; a line ends at CR LF, a lone CR or a lone
    // LF, a final line end adds no empty line, a leading byte-order mark is
    // dropped. Each line is read on its own: as UTF-8 when it is valid UTF-8
    // beyond ASCII, else as Windows-1252, so that notes appended in one
    // encoding to a file written in the other read whole. No value when it
    // cannot be read.
    static std::optional<QStringList> lireFichier(const QString& natif);
    static QStringList decoder(const QByteArray& octets);
    // The encoding a record appended to these bytes is written in: UTF-8
    // for a file that has a byte-order mark or is valid UTF-8 beyond ASCII,
    // else Windows-1252.
    static QByteArray encoderComme(const QByteArray& fichier, const QString& texte);
    // "Voir les notes" shows at most this many bytes of the file (its whole
    // lines within them) and fetches no more than one byte past them; a
    // longer file is told by messageTropLong.
    static constexpr qint64 tailleMaxVoir = 1024 * 1024;
    static QString messageTropLong();
    // The file written for a text: its lines, each ended by CR LF, and one
    // more CR LF after the text (an empty text gives one empty line).
    static QStringList lignesDuTexte(const QString& texte);
    // What goes between a notes file and a record appended to it: a line
    // end when the file's last line has none, so that the record starts on
    // a line of its own.
    static QByteArray separation(const QByteArray& fichier);
    // " : " and the reason (in French: the server exchanges give theirs so,
    // a file's goes through RaisonFichier), or nothing when none is known.
    static QString avecRaison(const QString& erreur);
    // The web fetch's limits (a test may shorten them for the process).
    static Telechargement::Options& optionsWeb();
    // The working copy of code's notes (native path).
    static QString copieDeTravail(const QString& code);

    // Appends a record to the server's file: fetched, extended, sent back.
    // `etape` gets the frame's captions as the action goes; `fin(true)`
    // once the note went up, `fin(false)` when it stays to be sent again
    // (no connection, No to the creation, working copy not written, a
    // failed upload: each told with its reason in French when one is
    // known). A file whose last line has no line end gets one before the
    // record. The creation question
    // comes only when the server's folder lists no such file; a fetch that
    // failed otherwise (the local disk full, a transfer cut) is told with
    // its reason and nothing is sent. The working copy is written whole
    // (every write, the flush and the close checked) before anything is
    // sent; the record keeps the file's own encoding (encoderComme).
    bool envoyer(const QString& code, const QString& enregistrement, std::function<void(const QString&)> etape,
                 std::function<void(bool)> fin);
    // Replaces the server's file with the erase line; `montrer` gets that
    // line once it went up. The working copy goes afterwards.
    bool effacer(const QString& code, const QDate& jour, std::function<void(const QString&)> montrer,
                 std::function<void()> fin);
    // Replaces the server's file with `texte` (lignesDuTexte); `montrer`
    // gets the text once it went up. A failed connection ("Echec a la
    // connexion") or upload ("Echec a l'expédition"), or a working copy that
    // cannot be written ("Echec a l'écriture des notes dans", with its
    // reason), is told and leaves the server's file as it was. The working copy goes afterwards.
    bool remplacer(const QString& code, const QString& texte, std::function<void(const QString&)> montrer,
                   std::function<void()> fin);
    // Fetches the file from the web site; `montrer` gets the text to show,
    // or is not called when there are no notes ("Pas de notes prises") or
    // the site could not be read (told with the reason, in French). A file
    // past tailleMaxVoir shows its beginning, then messageTropLong. `fin`
    // says whether the site answered (false: it could not be read).
    bool voir(const QString& site, const QString& code, std::function<void(const QString&)> montrer,
              std::function<void(bool)> fin);
    // Fetches the file from the web site; `lu` gets its lines (lireFichier),
    // or no value when nothing came (no file, no site, or an unreadable one).
    bool lire(const QString& site, const QString& code, std::function<void(const std::optional<QStringList>&)> lu,
              std::function<void()> fin);

    bool occupe() const { return m_action != Action::Aucune; }

private:
    enum class Action { Aucune, Envoi, Effacement, Lecture };
    enum class Etape { Connexion, Reception, Presence, Expedition, Web };
    void resultat(const EchangesServeur::Resultat& r);
    void commande(Etape etape, int numero);
    // Opens the kept connection, or a new one; false when a new one failed
    // to come (its answer then comes to resultat).
    void connecterPuis(const std::function<void()>& suite);
    void expedier();
    void ajouterEnregistrement();
    bool lireWeb(const QString& site, const QString& code, std::function<void(const std::optional<QStringList>&)> lu,
                 std::function<void()> fin, qint64 limite);
    void terminer(bool reussi);
    void lacherConnexion();
    void message(const QString& texte, const QString& titre, int icone);
    // The working copy as the boxes name it.
    QString nomCopie() const;
    // The working copy of the action under way (native path).
    QString nouvelleCopie(const QString& code);

    std::function<EchangesServeur::Compte()> m_compte;
    QPointer<QWidget> m_fenetre;
    QString m_programme;
    bool m_copiesPrivees = false;
    QString m_copie;
    std::unique_ptr<EchangesServeur> m_ftp;
    std::unique_ptr<EchangesServeur> m_web;
    QString m_serveur;
    bool m_connecte = false;

    Action m_action = Action::Aucune;
    Etape m_etape = Etape::Connexion;
    int m_attendu = 0;
    QString m_code;
    QString m_contenu;
    QString m_raison;
    QString m_echecWeb; // why the last web fetch failed, when not for want of a file
    qint64 m_limite = 0;
    bool m_tronque = false;
    std::function<void()> m_suite;
    std::function<void(const QString&)> m_etapeTexte;
    std::function<void(const QString&)> m_montrer;
    std::function<void(const std::optional<QStringList>&)> m_lu;
    std::function<void(bool)> m_finEnvoi;
    std::function<void()> m_fin;
};
