#pragma once
#include "BaseTexte.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The upkeep of a text database (see BaseTexte): rows brought in from
// another base, the file compacted, replaced by another base, and what a
// compaction or replacement that did not end left beside it. Each
// operation is whole or leaves the base as it was, and is refused while
// another program holds the base where it would change the file (its lock
// file, VerrouBase). Nothing here has a window: the file operations may
// run on any thread; an import works on a BaseTexte the caller opened, on
// that base's thread.
class EntretienBase {
public:
    EntretienBase() = delete;

    // What an import of rows from another base did.
    struct Import {
        bool tableCreee = false;
        int ajoutees = 0;   // rows added
        int completees = 0; // rows whose empty text took the source's
    };
    // Brings the rows of another base's chapter table into the table `nom`
    // of `base` (open for writing), as one transaction: all of it or, on a
    // failure, nothing (a table created for it included). No stamp is
    // written. An empty source text is written as " "; a Null one stays
    // Null. On failure base.erreur() says why.
    // - Copie: the table must not be here (TableExistante); it is created
    //   and receives every source row, in order.
    // - Fusion: the table must be here (TableAbsente); a source row whose
    //   entry has no row here (compared as RequeteTexte does, without regard
    //   to case, never as a pattern) is added; a row here whose text has at
    //   most one character takes, with the source's entry, a source text
    //   longer than one character; no other row changes.
    // `suite`, when given, is called before the first row, every few
    // hundred rows and after the last, with the rows gone through and their
    // total; when it answers false the import stops there and is undone (no
    // value, error Autre "... arrêtée.").
    enum class ModeImport { Copie, Fusion };
    using SuiteImport = std::function<bool(qint64 faites, qint64 total)>;
    static std::optional<Import> ImporteLignes(BaseTexte& base, const QString& nom, const QList<LigneTexte>& source,
                                               ModeImport mode, const SuiteImport& suite = {});

    // Rewrites the base compactly into a private temporary file of
    // `programme` (TemporairePrive), checks that copy, then puts it in the
    // old file's place in one step, with the old file's permissions: a
    // failure at any point leaves the base as it was. Refused while a
    // program holds the base open (its lock file), and for a file that
    // cannot be written.
    // Before it starts, it removes what a run that did not end left (see
    // enleverRestes, FichierTravail); its own copy is held by a lock file of
    // its own while it runs (none can be made: the compaction is refused).
    static ErreurBase Compacte(const QString& chemin, const QString& programme = QStringLiteral("Duzovodoridu"));
    // Removes what a compaction or a replacement that did not end left beside
    // the base (native path): its hidden copy ".TextABC.mdb.XXXXXX" and the
    // ".remplacement" copy, only when no program holds the base. Answers the
    // native paths removed.
    static QStringList enleverRestes(const QString& baseNatif);
    // Puts a copy of `nouvelle` (a sound text database) in the place of
    // `cible`, whole or not at all; refused while a program holds `cible`
    // open. `nouvelle` stays as it is.
    static ErreurBase RemplaceBase(const QString& cible, const QString& nouvelle);
};
