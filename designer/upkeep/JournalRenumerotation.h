#pragma once
#include "DossierOuvert.h"
#include "PassageEssai.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// The plan of a renumbering kept on disk while it runs, so that a run cut
// short (a crash, a kill, a power cut) is completed or undone afterwards,
// never left half done. The journal lies in the designer's own state folder
// (EtatPrive), under a name keyed by the views folder, where no folder
// received from others can bring one. It holds, in native paths: every move
// of a view file in the order they run (the set-aside of a replaced file
// included), the files to delete once the renumbering holds, the course
// file with the entries its rewrite renames (line, old and new text) and a
// digest of the content the rewrite gives it, the base and its chapter
// table and, once the rows are re-keyed in the still open transaction, one
// re-keyed row (the witness) whose key tells afterwards whether that
// transaction was committed. A journal never carries content to write:
// undoing renames, and rewrites the course only by renaming its entries
// back in the course's current lines.
//
// States: Prevu, nothing holds yet (undo); Validation, files and course
// are done and the base's commit decides (witness: complete if committed,
// else undo; no witness: complete); Valide, everything holds (complete).
// Undoing moves the files back in reverse order (a move that did not run is
// passed over, and so is a file that is no longer the one the move took:
// each move keeps the identity of its file, so what another renumbering
// put or moved there since stays where it is) and, when the course file is
// still as the run wrote it, renames its entries back; completing deletes
// the set-aside files. Either one ends by removing the journal, but for an
// undo that left a view under its new name while its old name is taken by
// another file: the journal then keeps those moves alone, for the next
// start. The author is told each view left under its new name. A journal
// that cannot be read or decided is left in place, and nothing is changed.
//
// A journal is followed only when every file it names is one its own plan
// could have touched: view files directly in its own folder (no hidden name
// but its own set-aside names, no link leading out), the one course file
// (inside the product's folder C:\<AppNom>, a ".SQD" file, not a link, whose
// line 1 names the journal's views folder). Any other journal (written for
// another folder, naming another file, damaged, or past 16 MiB), and any
// journal found inside a views folder, is refused: nothing is touched, it is
// renamed aside (never looked for again). A journal is read as an ordinary
// file of its own name, within the bound: a link there, or another kind of
// file, is refused unread. The folders are checked once
// opened, and the work is done through those openings (DossierOuvert), so a
// name swapped for a link after the check fails instead of reaching out.
//
// One renumbering or undo of a views folder at a time, for every user and
// process: each holds the folder's lock (DossierOuvert::verrouiller) from
// before its journal is read or written to its end; a journal whose folder
// is locked is left alone, and read again once the lock is taken.
class JournalRenumerotation {
public:
    enum class Etat { Prevu, Validation, Valide };
    struct Deplacement {
        QString de, vers;
        // The file the move takes, as it is before the move.
        std::optional<DossierOuvert::Identite> identite;
    };
    // Line `ligne` (0 is line 1) of the course file goes from `ancien` to
    // `nouveau` when the course is rewritten.
    struct RenommageCours {
        qsizetype ligne = -1;
        QString ancien, nouveau;
    };
    struct Temoin {
        qint64 ligne = -1;
        QString ancienne, nouvelle;
    };

    QString dossier; // the views folder
    QString base;    // empty without a base
    QString table;
    QString cours; // empty when no course file is rewritten
    QByteArray empreinteCours; // SHA-256 of the course file as the run rewrites it
    QList<RenommageCours> renommagesCours;
    QList<Deplacement> deplacements;
    QStringList aEffacer;
    Etat etat = Etat::Prevu;
    std::optional<Temoin> temoin;

    // The journal file of a views folder (native), in the state folder;
    // empty when that folder cannot be made or is refused (`erreur` then
    // says why).
    static QString fichier(const QString& dossierNatif, QString* erreur = nullptr);
    // The name a journal found inside a views folder has (never followed).
    static QString fichierDansLesVues(const QString& dossierNatif);
    // Writes the journal whole and flushed to the disk.
    bool ecrire(QString* erreur = nullptr) const;
    // The journal of that file; none when it cannot be read or is refused
    // (then `refus` says why, in French; empty when the file could not be
    // opened at all). `dossierLu` gets the views folder the file names,
    // when it names one.
    static std::optional<JournalRenumerotation> lire(const QString& fichierJournal, QString* refus = nullptr,
                                                     QString* dossierLu = nullptr);
    // Why this journal names a file its plan could not have touched; empty
    // when it names none.
    QString refus() const;
    // Whether a course file (native) may be named by a journal.
    static bool coursAdmis(const QString& natif);
    // Whether a folder's real path lies inside the product's folder.
    static bool dansLaRacine(const QString& dossierReel);
    // Removes the journal.
    void supprimer() const;

    // A move that ran and that an undo left as it is, and why:
    // - NomPris: the view stays under its new name, its old name being now
    //   another file's;
    // - Change: the file under the new name is no longer the one the move
    //   took (it changed since, or another file took the name);
    // - Supprimee: nothing bears the new name any more (the file was
    //   removed since); told only by an undo that knows the move ran;
    // - Nommee: the view stays under its new name because the course file,
    //   changed since the run wrote it, names it so.
    enum class Raison { NomPris, Change, Supprimee, Nommee };
    struct Laisse {
        Deplacement deplacement;
        Raison raison = Raison::NomPris;
    };
    // Moves back, in the opened views folder, what was moved, in reverse
    // order (a move that did not run, or whose file is no longer there, is
    // passed over). `laisses` gets, in that order, the moves that ran and
    // were left as they are. With `tousFaits`, every move listed ran (the
    // run undoing itself knows it): a new name that nothing bears is a file
    // removed since. A move whose new name is in `gardes` (lower case)
    // stays as it is.
    bool defaireDeplacements(const DossierOuvert& vues, QString* erreur = nullptr, QList<Laisse>* laisses = nullptr,
                             bool tousFaits = false, const QSet<QString>& gardes = {}) const;
    // What an author is told of a move an undo left: "A3 est restée sous le
    // nom A4 (why)".
    static QString phrase(const Laisse& laisse);
    // Deletes the set-aside files of the opened views folder.
    void terminer(const DossierOuvert& vues) const;

    // Occupee: another renumbering holds the folder; nothing was touched.
    enum class Issue { Terminee, Annulee, Impossible, Refusee, Occupee };
    struct Reprise {
        Issue issue = Issue::Impossible;
        QString dossier; // native
        QString erreur;  // why it could not be followed or was refused
        QString misDeCote; // a refused journal's new name
        // An undo's moves left as they were (each view stays under its new
        // name), and whether the journal is kept for those a later undo can
        // still put back once their old name is free.
        QList<Laisse> laisses;
        bool journalGarde = false;
    };
    // Completes or undoes the renumberings that did not end: those of the
    // state folder, and sets aside a journal found in `dossierVues`
    // (native) if any.
    static QList<Reprise> reprendre(const QString& dossierVues = QString());
    // The same, telling the author what was done (one message each).
    static void reprendreEtDire(QWidget* fenetre, const QString& dossierVues = QString());
    static QString message(const Reprise& reprise);
    // What an author is told of a views folder (native) that another
    // renumbering holds: its first sentence, without a full stop.
    static QString messageEnCours(const QString& dossierNatif);

    // Test hook: runs once a journal and the folders it names were checked
    // and opened, before anything is changed.
    struct PointVerification;
    using PassageVerification = PassageEssai<PointVerification>;

private:
    // Undoes what the journal says, the folders opened and checked.
    Issue annuler(const DossierOuvert& vues, const DossierOuvert* dossierCours, QString* erreur,
                  QList<Laisse>* laisses) const;
    // Ends an undo that left `laisses`: the journal keeps only the moves
    // whose file is still the one they took (a later undo puts it back
    // once its old name is free), and goes when there is none. True when
    // a journal stays.
    bool garderLaisses(const QList<Laisse>& laisses) const;
    // Renames a refused journal aside; its new name, or empty when it could
    // not be renamed.
    static QString mettreDeCote(const QString& fichierJournal);
};
