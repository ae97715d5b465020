/*
 * Builds renumbering plans for three modes without touching the disk. Each mode orders the
 * selection, computes the new names and hands each step to ajouter. ajouter simulates the views
 * folder as a set of lower-case names, so later steps see what earlier ones freed or filled. The
 * course and manual modes also return the entry list with the accepted renames applied; the views
 * mode leaves entrees empty.
 */
#include "PlanRenumerotation.h"
#include "CheminWindows.h"
#include "DecoupeNomVue.h"

#include <algorithm>

namespace {
QSet<QString> enMinuscules(const QStringList& noms)
{
    QSet<QString> s;
    for (const QString& n : noms)
        s.insert(n.toLower());
    return s;
}

// The selected rows in the order of the run.
QList<int> ordre(QList<int> selection, PlanRenumerotation::Sens sens)
{
    // Rows are sorted and duplicates removed, so each row is planned once. Plus reverses the order
    // to start from the highest row: {3, 1, 3} runs as 1, 3 for Moins and as 3, 1 for Plus.
    std::sort(selection.begin(), selection.end());
    selection.erase(std::unique(selection.begin(), selection.end()), selection.end());
    if (sens == PlanRenumerotation::Sens::Plus)
        std::reverse(selection.begin(), selection.end());
    return selection;
}

qint64 nouveauNumero(qint64 n, int pas, PlanRenumerotation::Sens sens)
{
    return sens == PlanRenumerotation::Sens::Plus ? n + pas : n - pas;
}
}

bool PlanRenumerotation::ajouter(QSet<QString>& dossier, Etape etape, const Question& ecraser)
{
    // A name that could leave the folder refuses the step before the folder set or the question is
    // consulted.
    if (!CheminWindows::nomDansLeDossier(etape.ancienNom) || !CheminWindows::nomDansLeDossier(etape.nouveauNom))
        return false;
    const QString ancien = etape.ancienNom.toLower();
    const QString nouveau = etape.nouveauNom.toLower();
    // A name that differs in case only names the same file: no overwrite.
    if (ancien != nouveau && dossier.contains(nouveau)) {
        // With no question, or a no, the step is left out and the folder set stays untouched.
        if (!ecraser || !ecraser(etape.nouveauNom))
            return false;
        // Only a file that moves replaces the target; otherwise the step
        // just lets the entry follow the view already there.
        etape.ecrase = dossier.contains(ancien);
    }
    // The set follows the move only when the old name was in it. With folder {a12} and step
    // A12→A13, the set becomes {a13}, so a later step that targets A12 finds it free.
    if (dossier.remove(ancien))
        dossier.insert(nouveau);
    etapes.append(etape);
    return true;
}

PlanRenumerotation PlanRenumerotation::vues(const QStringList& fichiers, const QString& prefixe,
                                            const QStringList& vues, const QList<int>& selection, int pas, Sens sens,
                                            const Question& ecraser)
{
    PlanRenumerotation plan;
    QSet<QString> dossier = enMinuscules(fichiers);
    for (const int i : ordre(selection, sens)) {
        if (i < 0 || i >= vues.size())
            continue;
        const QString& nom = vues[i];
        // The number is whatever follows the prefix. For prefix A and name A12 with pas 5, Moins
        // gives 7 and Plus gives 17; A3 with Moins 5 gives -2 and is skipped. The old key is
        // rebuilt as prefix plus number, not taken from the listed spelling.
        const qint64 n = ValeurNumerique(nom.mid(prefixe.size()));
        const qint64 m = nouveauNumero(n, pas, sens);
        if (m < 1)
            continue;
        plan.ajouter(dossier, Etape{i, nom, prefixe + QString::number(m), prefixe + QString::number(n), false},
                     ecraser);
    }
    return plan;
}

PlanRenumerotation PlanRenumerotation::deroule(const QStringList& fichiers, const QStringList& entrees,
                                               const QList<int>& selection, int pas, Sens sens, const Question& ecraser)
{
    PlanRenumerotation plan;
    plan.entrees = entrees;
    QSet<QString> dossier = enMinuscules(fichiers);
    for (const int i : ordre(selection, sens)) {
        if (i < 0 || i >= entrees.size())
            continue;
        const QString& entree = entrees[i];
        const NomVue v = DecoupeNomVue(entree);
        // Empty entries and entries the split cannot rebuild are skipped before any number is
        // computed.
        if (entree.isEmpty() || !v.entier(entree))
            continue;
        const qint64 m = nouveauNumero(v.numero, pas, sens);
        if (m < 1)
            continue;
        const Etape e{i, entree, v.avec(m), v.avec(v.numero), false};
        // Only an accepted step changes the returned entry, so a refused overwrite leaves that
        // entry as it was.
        if (plan.ajouter(dossier, e, ecraser))
            plan.entrees[i] = e.nouveauNom;
    }
    return plan;
}

PlanRenumerotation PlanRenumerotation::manuel(const QStringList& fichiers, const QStringList& entrees, qsizetype index,
                                              const QString& nouveauNom, const Question& ecraser)
{
    PlanRenumerotation plan;
    plan.entrees = entrees;
    // An out-of-range index or an empty name returns a plan with no steps and the entries
    // unchanged.
    if (index < 0 || index >= entrees.size() || entrees[index].isEmpty() || nouveauNom.isEmpty())
        return plan;
    QSet<QString> dossier = enMinuscules(fichiers);
    // In manual mode the old key is the current entry itself, with no split.
    if (plan.ajouter(dossier, Etape{index, entrees[index], nouveauNom, entrees[index], false}, ecraser))
        plan.entrees[index] = nouveauNom;
    return plan;
}
