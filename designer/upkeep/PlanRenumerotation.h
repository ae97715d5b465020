#pragma once
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

// What a renumbering will do, decided before anything changes: for each
// view it renames, the old and new names, the key its text row is sought
// under and whether it replaces an existing file (the author said so). The
// plan follows the steps in the order the tool runs them (minus from the
// lowest number, plus from the highest, each selected item in turn), on
// the views folder as each earlier step leaves it, so a target that an
// earlier step frees or fills is seen as such; the overwrite question is
// asked here, once per target found, before any file moves.
//
// Refused items are left out: a number that would fall below 1 (minus),
// an entry that prefix and number do not give back whole (a message, a
// link, a document, A012, A12.JPG...), and a name that could leave the
// views folder.
struct PlanRenumerotation {
    struct Etape {
        qsizetype index = -1; // the item's row in its list
        QString ancienNom;    // the name as the list holds it
        QString nouveauNom;
        QString ancienneCle; // the text row's key
        bool ecrase = false; // the new name's existing file gives way
    };
    enum class Sens { Plus, Moins };
    // Answers true when the existing file `nouveauNom` may be replaced.
    using Question = std::function<bool(const QString& nouveauNom)>;

    QList<Etape> etapes;
    // The course's entries after the plan (course and manual modes).
    QStringList entrees;

    // Views mode: `vues` are the listed names (A12, a12), `prefixe` the
    // capitals of the prefix box; new names are `prefixe` + number.
    // `fichiers` holds the names of the views folder (any case).
    static PlanRenumerotation vues(const QStringList& fichiers, const QString& prefixe, const QStringList& vues,
                                   const QList<int>& selection, int pas, Sens sens, const Question& ecraser);
    // Course mode: each selected entry split by DecoupeNomVue.
    static PlanRenumerotation deroule(const QStringList& fichiers, const QStringList& entrees,
                                      const QList<int>& selection, int pas, Sens sens, const Question& ecraser);
    // The manual rename of entry `index` to `nouveauNom` as typed.
    static PlanRenumerotation manuel(const QStringList& fichiers, const QStringList& entrees, qsizetype index,
                                     const QString& nouveauNom, const Question& ecraser);

private:
    // Adds the step when the question allows it, following the folder.
    bool ajouter(QSet<QString>& dossier, Etape etape, const Question& ecraser);
};
