#pragma once
#include "RequeteTexte.h"

#include <QString>

// What a data control reads when it is refreshed: nothing, a whole table, the
// text of one view (RequeteTexte) or the stamp table MAJ. A record source is
// a value, never SQL text.
struct SourceEnregistrements {
    enum class Genre { Aucune, Table, Texte, MAJ };

    Genre genre = Genre::Aucune;
    QString table;         // Table: the table's name
    RequeteTexte requete;  // Texte: the view

    static SourceEnregistrements aucune() { return {}; }
    static SourceEnregistrements deTable(const QString& nom) { return {Genre::Table, nom, {}}; }
    static SourceEnregistrements deTexte(const RequeteTexte& r) { return {Genre::Texte, r.ata, r}; }
    static SourceEnregistrements maj() { return {Genre::MAJ, QStringLiteral("MAJ"), {}}; }

    bool operator==(const SourceEnregistrements&) const = default;
};
