#pragma once
#include "NavigationCours.h"

#include <QString>

class QWidget;

// Opening a course in the player: which course file (the one on the
// command line, the last course kept or handed over in the last three days,
// or the one chosen in the open dialog "Choisissez un ATA"), reading it into
// the course model, and the entry where it resumes.
//
// Contract: a course file that gives no entry never replaces the course
// that was open, which stays whole. Boxes (the dialog, a course not on any
// drive, a course past the warning limit) open over `parent`.
class OuvertureCours {
public:
    OuvertureCours(NavigationCours& cours, QWidget* parent);

    // The course file of the command line (Windows form), empty when none.
    void definirLigneCommande(const QString& fichier) { m_ligneCommande = fichier; }
    const QString& ligneCommande() const { return m_ligneCommande; }

    struct Choix {
        bool ouvrir = false;        // a course file is named: read it (charger)
        bool ligneCommande = false; // it is the command line's
    };
    // Names the course to open. At start-up (`changement` false): the
    // command line's, else the last course when it was kept or handed over
    // in the last three days and its file is there and not empty, else the
    // dialog; for a change of course, the dialog. The dialog starts in the
    // folder of the setting Chemin/Chemin, or on the course `propose` (a
    // next course); after a failure it is the second and last chance. With
    // no course chosen the entries of `avant` come back (the file named may
    // have changed) and the answer does not open.
    Choix choisir(bool changement, const QString& propose, const NavigationCours::Cours& avant);
    // Reads the course named; when it gives no entry, `avant` comes back
    // whole, else the course starts at its first entry, and a course named
    // by the command line is recorded as the last course handed over
    // (DernierCours::remettre, today). A course past the
    // warning limit is announced ("le maxi c'est 350"). False when nothing
    // was read.
    bool charger(const NavigationCours::Cours& avant);
    // The resumed entry: the first for the command line's course, else the
    // one saved in the views folder's "Last.txt" when it is recent enough;
    // no value when the course stays where it is.
    std::optional<int> reprendre();

private:
    // The course chosen in the open dialog (Windows form), empty when none.
    // `defaut` tells a dialog that could not give a course from a cancel.
    QString choisirDansDialogue(const QString& propose, bool* defaut);

    NavigationCours& m_cours;
    QWidget* m_parent;
    QString m_ligneCommande;
    // The course named last by choisir is the command line's.
    bool m_retenirLigneCommande = false;
};
