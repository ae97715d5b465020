#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

// Text databases for tests, written straight through SQLite (not through the
// program's own layer), in the layout the programs use: one table per
// chapter with Rpage and Texte, and MAJ holding the stamp.
namespace FabriqueBaseTexte {

struct Ligne {
    QString rpage;
    std::optional<QString> texte; // no value: Null
};

struct Table {
    QString nom;
    QList<Ligne> lignes;
};

// Creates the file (native path; an existing one is replaced) with the
// tables and rows in the given order, and the table MAJ holding `tampon`
// when one is given. False when anything failed.
bool creer(const QString& natif, const QList<Table>& tables, const std::optional<QString>& tampon = std::nullopt);

// Runs one statement on a base and gives every row as its columns joined by
// "|" (a Null shows as "<NULL>"). An error gives one line "ERREUR: ...".
QStringList requete(const QString& natif, const QString& sql, const QVariantList& valeurs = {});

// A small RTF text as the rich text box writes it, holding `texte`.
QString rtf(const QString& texte);

}
