#pragma once
#include "BaseTexte.h"
#include "EntretienBase.h"
#include "ControleDonnees.h"
#include "FichierTravail.h"
#include "VerrouBase.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The import of chapter tables from another text database (the source)
// into the active base (the destination, the designer's `Data1`). The
// source file is only read: it is copied, as SQLite sees it (with the
// changes committed in its write-ahead log, when it keeps one, copied so
// that the two belong together), into a private file of the designer
// (FichierTravail "import-"), which is brought back to one file, checked
// whole and then read, so that nothing is ever written beside the source
// (no journal, no -wal or -shm file, a read-only folder serves); a source
// whose log cannot be read with it is refused, never imported in part. The
// copy stays until another source is chosen or the import ends. While it is open, the source is held as
// every program holds a base it uses (VerrouBase, when its folder allows a
// lock file), so that no compaction replaces it meanwhile. A table is
// imported by the name the source lists, found again in the source's own
// tables; its rows are bound values, never SQL. The stamp table MAJ is
// never offered: it is not a chapter table. A text longer than the editor
// takes (BaseTexte::tailleMaxTexte) is left out and named in the result.
class ImportTables {
public:
    // What the import of one table will do.
    enum class Genre {
        PasDeSource, // no source is open
        Inconnue,    // the name is not one of the source's tables
        Copie,       // the destination lacks the table: created, every row copied
        Fusion,      // the destination has it (in any letter case): rows merged
    };

    ImportTables();
    ~ImportTables();

    // Opens the source base; the previous one is closed first. A file that
    // is not a sound text database gives PasUneBase.
    ErreurBase ouvrirSource(const QString& chemin);
    bool sourceOuverte() { return m_source.ouverte(); }
    QString cheminSource() const { return m_cheminSource; }
    void fermerSource();
    // The source tables offered: every table but the engine's own, MAJ and
    // names longer than 4 characters, in the base's order.
    QStringList tablesSource();
    // A table's row count in the source; no value when it cannot be read.
    std::optional<qint64> compteSource(const QString& nom);

    // The destination's name of a table (its own letter case), or empty.
    static QString nomDansDestination(ControleDonnees& destination, const QString& nom);
    Genre genre(ControleDonnees& destination, const QString& nom);
    struct Bilan {
        EntretienBase::Import fait;
        QStringList tropLongs; // entries whose text was left out, in the source's order
        QString cible;         // the destination's table, as it is spelled there
    };
    // Copies or merges the source table into the destination (see
    // EntretienBase::ImporteLignes), all rows or none, but for the texts too
    // long for the editor, which are left out.
    std::optional<Bilan> importer(ControleDonnees& destination, const QString& nom, ErreurBase* erreur);

    // The same in two halves, for an import run off the window's thread:
    // `preparer` (the window's thread) says what will be done, with paths
    // only; `executer` (any thread, on connections of its own) does it,
    // `suite` getting the progress and stopping it (see ImporteLignes).
    struct Travail {
        QString destination; // the destination base's path
        QString source;      // the private copy of the source
        QString nom;         // the source's table
        QString cible;       // the destination's table, as it is spelled there
        Genre genre = Genre::PasDeSource;
    };
    std::optional<Travail> preparer(ControleDonnees& destination, const QString& nom, ErreurBase* erreur);
    static std::optional<Bilan> executer(const Travail& travail, const EntretienBase::SuiteImport& suite,
                                         ErreurBase* erreur);

private:
    ControleDonnees m_source;
    std::unique_ptr<FichierTravail> m_copie;
    VerrouBase m_verrou;
    QString m_cheminSource;
};
