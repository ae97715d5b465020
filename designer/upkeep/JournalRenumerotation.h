#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

// The plan of a renumbering kept on disk while it runs, so that a run cut
// short (a crash, a kill, a power cut) is completed or undone afterwards,
// never left half done. The journal lies beside the views (the hidden file
// ".renumerotation.journal" of the views folder); a link to it in the
// designer's private folder (TemporairePrive) lets the designer find it at
// its start. It holds, in native paths: every move of a view file in the
// order they run (the set-aside of a replaced file included), the files to
// delete once the renumbering holds, the course file and its content
// before and after, the base and its chapter table and, once the rows are
// re-keyed in the still open transaction, one re-keyed row (the witness)
// whose key tells afterwards whether that transaction was committed.
//
// States: Prevu, nothing holds yet (undo); Validation, files and course
// are done and the base's commit decides (witness: complete if committed,
// else undo; no witness: complete); Valide, everything holds (complete).
// Undoing moves the files back in reverse order (a move that did not run is
// passed over) and puts the course file's old content back; completing
// deletes the set-aside files. Either one ends by removing the journal and
// its link. A journal that cannot be read or decided is left in place, and
// nothing is changed.
//
// A journal is followed only when every file it names is one its own plan
// could have touched: view files directly in its own folder (no hidden name
// but its own set-aside names, no link leading out), the one course file
// (inside the product's folder C:\<AppNom>, a ".SQD" file, not a link).
// Any other journal (written for another folder, naming another file,
// damaged, or past 16 MiB) is refused: nothing is touched, it is renamed
// ".renumerotation.refuse-..." (never looked for again) and its link goes.
class JournalRenumerotation {
public:
    enum class Etat { Prevu, Validation, Valide };
    struct Deplacement {
        QString de, vers;
    };
    struct Temoin {
        qint64 ligne = -1;
        QString ancienne, nouvelle;
    };

    QString dossier; // the views folder
    QString base;    // empty without a base
    QString table;
    QString cours; // empty when no course file is rewritten
    QByteArray coursAvant, coursApres;
    QList<Deplacement> deplacements;
    QStringList aEffacer;
    Etat etat = Etat::Prevu;
    std::optional<Temoin> temoin;

    // The journal file of a views folder (native).
    static QString fichier(const QString& dossierNatif);
    // Writes the journal (and its link) whole and flushed to the disk.
    bool ecrire(QString* erreur = nullptr) const;
    // The journal of that file; none when it cannot be read or is refused
    // (then `refus` says why, in French; empty when the file could not be
    // opened at all).
    static std::optional<JournalRenumerotation> lire(const QString& fichierJournal, QString* refus = nullptr);
    // Why this journal names a file its plan could not have touched; empty
    // when it names none.
    QString refus() const;
    // Whether a course file (native) may be named by a journal.
    static bool coursAdmis(const QString& natif);
    // Removes the journal and its link.
    void supprimer() const;

    // Moves back what was moved, in reverse order; puts the course back.
    bool annuler(QString* erreur = nullptr) const;
    // Deletes the set-aside files.
    void terminer() const;

    enum class Issue { Terminee, Annulee, Impossible, Refusee };
    struct Reprise {
        Issue issue = Issue::Impossible;
        QString dossier; // native
        QString erreur;  // why it could not be followed or was refused
        QString misDeCote; // a refused journal's new name
    };
    // Completes or undoes the renumberings that did not end: those the
    // private folder links to, and the one of `dossierVues` (native) if any.
    static QList<Reprise> reprendre(const QString& dossierVues = QString());
    // The same, telling the author what was done (one message each).
    static void reprendreEtDire(QWidget* fenetre, const QString& dossierVues = QString());
    static QString message(const Reprise& reprise);

private:
    // Renames a refused journal aside and removes its link; its new name, or
    // empty when it could not be renamed.
    static QString mettreDeCote(const QString& fichierJournal);
};
