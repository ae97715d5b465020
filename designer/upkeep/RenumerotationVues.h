#pragma once
#include "PassageEssai.h"
#include "PlanRenumerotation.h"

#include <QString>
#include <QStringList>
#include <functional>

class BaseTexte;

// Carries out a renumbering plan on the three stores together, all or
// nothing:
// - the view files of the views folder are renamed in one step each, never
//   onto an existing file (a target the author chose to replace is first
//   set aside, and deleted only once everything else is done);
// - the text rows are re-keyed in one transaction of the base (the rows of
//   a replaced view go with it), without stamp;
// - in course mode, the course file is rewritten whole (line 1 the views
//   folder, then the entries as Deroule writes them) through a temporary
//   file that takes its place.
// When any of these fails (a view that cannot be renamed, the base held by
// another program, a read-only course file...) everything done so far is
// undone: the views keep their names, the rows their keys and the course
// file its content. A view without row, a base without the chapter's table
// or no base at all change no row; a view missing from the folder changes
// no file. The whole plan is written first (JournalRenumerotation), so that
// a run cut short by a crash is completed or undone at the next start; a
// folder whose journal still waits refuses a new renumbering, and so does a
// folder that another renumbering (another program, another user) holds.
class RenumerotationVues {
public:
    struct Cours {
        QString fichier; // the course file (Windows path); empty in views mode
        QString chemin;  // its line 1
        QStringList entrees;
    };
    struct Bilan {
        bool fait = false;
        QString erreur;
        int lignes = 0; // rows re-keyed
        bool dossierOccupe = false; // another renumbering holds the views folder
    };

    // Test hook: where a run may be cut short as by a crash (before move n,
    // before the course file, before the commit, after the commit). When
    // it sets its last argument the run stops there, undoing nothing but
    // the base's open transaction, as a killed process leaves it.
    enum class Point { Renommage, Cours, Validation, Valide };
    struct PointArret;
    using PassageArret = PassageEssai<PointArret, Point, int, bool&>;
};
