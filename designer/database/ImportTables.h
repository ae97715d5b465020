#pragma once
#include "BaseTexte.h"
#include "ControleDonnees.h"

#include <QString>
#include <QStringList>
#include <optional>

// The import of chapter tables from another text database (the source)
// into the active base (the destination, the designer's `Data1`). The
// source is opened for reading only, after a check of the whole file, and
// stays open until another source is chosen or the import ends; it is
// never written. A table is imported by the name the source lists, found
// again in the source's own tables; its rows are bound values, never SQL.
class ImportTables {
public:
    // What the import of one table will do.
    enum class Genre {
        PasDeSource,   // no source is open
        Inconnue,      // the name is not one of the source's tables
        Copie,         // the destination lacks the table: created, every row copied
        Fusion,        // the destination has it (in any letter case): rows merged
        MajPresente,   // MAJ, which the destination has: nothing to merge
        MajAbsente,    // MAJ, which the destination lacks: not imported
    };

    ImportTables();

    // Opens the source base; the previous one is closed first. A file that
    // is not a sound text database gives PasUneBase.
    ErreurBase ouvrirSource(const QString& chemin);
    bool sourceOuverte() { return m_source.ouverte(); }
    QString cheminSource() const { return m_source.nomBase(); }
    void fermerSource() { m_source.setNomBase(QString()); }
    // The source tables offered: every table but the engine's own and
    // names longer than 4 characters, MAJ included, in the base's order.
    QStringList tablesSource();
    // A table's row count in the source; no value when it cannot be read.
    std::optional<qint64> compteSource(const QString& nom);

    // The destination's name of a table (its own letter case), or empty.
    static QString nomDansDestination(ControleDonnees& destination, const QString& nom);
    Genre genre(ControleDonnees& destination, const QString& nom);
    // Copies or merges the source table into the destination (see
    // BaseTexte::ImporteLignes), all rows or none.
    std::optional<BaseTexte::Import> importer(ControleDonnees& destination, const QString& nom,
                                              ErreurBase* erreur);

private:
    ControleDonnees m_source;
};
