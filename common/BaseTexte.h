#pragma once
#include "ErreurBase.h"
#include "RequeteTexte.h"
#include "VerrouBase.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QSqlDatabase;
class QSqlError;

// One row of a chapter table: its entry (`Rpage`, up to 100 characters) and
// its instructor text (`Texte`, RTF), which may be missing (Null).
struct LigneTexte {
    qint64 id = 0;
    QString rpage;
    std::optional<QString> texte;
};

struct TableComptee {
    QString nom;
    qint64 lignes = 0;
};

// A text database ("Text" + owner code + ".mdb", SQLite inside): one table
// per ATA chapter, named by its code (quoted: "21"), with the fields `Rpage`
// and `Texte`, and the table `MAJ` whose field `MAJ` holds the last-change
// stamp (TamponMAJ). The player, the console and the designer may hold one
// base open at once: every write is one transaction that waits for a busy
// base up to the time-out given at opening.
//
// Contract of every operation:
// - a table name is checked (an ATA code: 1 to 4 ASCII letters or digits,
//   MAJ being the stamp table) before any SQL, then quoted; every value is
//   bound;
// - on failure it answers false (or no value), erreur() says why, and
//   nothing was changed: a text change and its stamp are one transaction,
//   a change that fails writes no stamp;
// - an entry is found without regard to case, never as a pattern; with
//   several rows for one entry, the first stored is the one read and written.
//
// A file that is not a text database (no SQLite file, an empty file, or one
// holding tables of another shape) is refused at opening and never changed.
class BaseTexte {
public:
    enum class Acces { LectureEcriture, LectureSeule };

    // What a saved text became.
    struct Enregistrement {
        LigneTexte ligne;
        QString tampon;          // the stamp written with it
        bool tableCreee = false; // the chapter table was created for it
        bool ligneExistait = false; // an add found the entry's row and rewrote it
    };

    // The longest RTF a text may hold (512 KiB of characters): a longer one
    // is refused (ChampTropPetit) and the stored text stays as it was.
    static constexpr qsizetype tailleMaxTexte = 512 * 1024;
    // The longest entry (`Rpage`) a row may hold: a longer one is refused
    // (ChampTropPetit).
    static constexpr qsizetype tailleMaxEntree = 100;

    BaseTexte() = default;
    ~BaseTexte();
    BaseTexte(const BaseTexte&) = delete;
    BaseTexte& operator=(const BaseTexte&) = delete;

    // How long a busy base is waited for where the caller names no wait:
    // 5000 ms, which a test may shorten for the whole process.
    static int& attenteParDefaut();
    // Opens an existing base, given as a Windows path or a native one; never
    // creates a file. `attenteMs` is how long a busy base is waited for.
    bool ouvrir(const QString& chemin, Acces acces = Acces::LectureEcriture, int attenteMs = attenteParDefaut());
    void fermer();
    // The same behind its caller, who returns at once: the connection's
    // close and the lock's return run on a worker (ConnexionBase::
    // fermerDerriere), for a window that goes while the base's share does
    // not answer.
    void fermerDerriere();
    bool ouverte() const { return !m_connexion.isEmpty(); }
    QString chemin() const { return m_chemin; }
    QString cheminNatif() const { return m_natif; }
    Acces acces() const { return m_acces; }
    const ErreurBase& erreur() const { return m_erreur; }

    // Tables, in name order without regard to case; the engine's own left out.
    std::optional<QStringList> tables();
    // The same with their row counts; with `tablesDuMoteur`, the engine's
    // own tables ("sqlite_...") are listed too, in the same order.
    std::optional<QList<TableComptee>> tablesComptees(bool tablesDuMoteur = false);
    bool tableExiste(const QString& nom);
    std::optional<qint64> nombreDeLignes(const QString& table);
    // A new empty chapter table (TableExistante when it is there already),
    // with the stamp in the same transaction when a moment is given.
    bool CreeTableAta(const QString& nom, const std::optional<QDateTime>& tampon = std::nullopt);
    // Drops a chapter table or MAJ.
    bool SupprimeTable(const QString& nom);

    // The view's row (PasDeLigne, TableAbsente...).
    std::optional<LigneTexte> trouveTexte(const RequeteTexte& requete);
    // Every row of a table, in stored order.
    std::optional<QList<LigneTexte>> lignes(const QString& table);
    // Rewrites the view's row: `Rpage` takes the entry as given, `Texte` the
    // RTF; then the stamp of `quand`. PasDeLigne when the view has no row.
    std::optional<Enregistrement> MetAJourTexte(const RequeteTexte& requete, const QString& rtf,
                                                const QDateTime& quand);
    // Adds the view's row, creating the chapter table when it is missing
    // (and `creerTable`); when the view has a row already (one whose text is
    // Null, for instance) that row is rewritten instead, so that a view never
    // gets a second row. Then the stamp of `quand`.
    std::optional<Enregistrement> AjouteTexte(const RequeteTexte& requete, const QString& rtf,
                                              const QDateTime& quand, bool creerTable = true);

    // One key change of a renumbering: the view's row (found as trouveTexte
    // finds it, under `ancienne`) takes the key `nouvelle`, its text
    // unchanged; a view without a row changes nothing. With `remplaceCible`
    // the rows keyed `nouvelle` go first: they were the text of the view
    // whose file the renamed one replaced.
    struct Recle {
        QString ancienne;
        QString nouvelle;
        bool remplaceCible = false;
    };
    // The key changes of a renumbering, in order, as one transaction that
    // also holds `avantValidation` (the renaming of the view files, run
    // after the rows changed and before the transaction ends): every change
    // or, on a failure or when `avantValidation` answers false, none. A
    // missing chapter table changes no row and still runs `avantValidation`.
    // No stamp is written. Answers the rows re-keyed; no value on failure
    // (erreur() then says why, or is empty when `avantValidation` refused).
    std::optional<int> RecleLignes(const QString& table, const QList<Recle>& recles,
                                   const std::function<bool()>& avantValidation);

    // The stamp (TableAbsente without table MAJ, PasDeLigne without a row).
    std::optional<QString> LitMAJ();
    // Writes the stamp, creating table MAJ or its row as needed.
    bool MarqueMAJ(const QDateTime& quand);

    // Files (FichierBaseTexte; their upkeep: EntretienBase).
    // Checks, without changing it, that a file is a sound text database.
    static ErreurBase examiner(const QString& chemin);
    // A new empty text database; an existing file is never overwritten.
    static ErreurBase CreeBase(const QString& chemin);

    // "ABC" for "...\TextABC.mdb": the three characters before the last four.
    static QString CodeProprietaire(const QString& chemin);
    // "TextABC.mdb" for "abc" ("TextA-B.mdb" for "a-b"); empty when the code
    // has not three characters or holds what is unsafe in a file name: a
    // separator (/ \ :), a wildcard (* ?), a character Windows refuses
    // (< > | "), a control character or "..".
    static QString nomFichierBase(const QString& code);
    // An ATA code that can name a chapter table: 1 to 4 ASCII letters or
    // digits, and not MAJ.
    static bool nomDeTableAta(const QString& nom);
    // A Windows or native path, as a native one; empty when it maps nowhere.
    static QString natif(const QString& chemin);

private:
    // Forgets the base closed (its path and identity).
    void oublier();
    // The base's upkeep works on its rows and its file through the members
    // below, as the base's own operations do.
    friend class EntretienBase;
    bool echecTableAbsente(const QString& nom);
    bool ajouterLigneSql(const QString& table, const QString& rpage, const std::optional<QString>& texte,
                         const QString& quoi);
    bool reecrireLigneSql(const QString& table, qint64 id, const QString& rpage, const QString& texte,
                          const QString& quoi);

    // Why a change cannot reach the file opened: it was moved away, deleted
    // or replaced by another file since; none while it is still in place.
    ErreurBase fichierQuitte() const;
    bool echec(CodeBase code, const QString& message);
    bool echecSql(const QSqlError& e, const QString& quoi);
    // The open connection.
    QSqlDatabase db() const;
    bool exiger(bool ecriture);
    bool verifierNom(const QString& nom, bool majPermise);
    bool verifierChamps(const RequeteTexte& requete, const QString& rtf);
    bool transaction(const std::function<bool()>& corps);
    bool tableExisteSql(const QString& nom, bool* existe);
    // False, with the error set, when the rows of `table` can no longer be
    // told by their row number (see the schema check at opening).
    bool lignesSures(const QString& table);
    // Open, a valid name, and the table there (else TableAbsente).
    bool tablePresente(const QString& nom, bool majPermise);
    std::optional<std::optional<LigneTexte>> ligneDe(const RequeteTexte& requete);
    bool ecrireTampon(const QString& tampon);
    bool creerTableSql(const QString& nom);
    std::optional<Enregistrement> enregistrer(const RequeteTexte& requete, const QString& rtf,
                                              const QDateTime& quand, bool ajout, bool creerTable);

    QString m_chemin;
    QString m_natif;
    QString m_connexion;
    // The file opened, as the system tells it from another.
    quint64 m_peripherique = 0, m_inode = 0;
    Acces m_acces = Acces::LectureEcriture;
    VerrouBase m_verrou;
    ErreurBase m_erreur;
};
