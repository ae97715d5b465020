#pragma once
#include "BaseTexte.h"
#include "JournalRenumerotation.h"
#include "PlanRenumerotation.h"
#include "RenumerotationVues.h"

#include <QHash>
#include <QSet>
#include <memory>

class DossierOuvert;

// One renumbering carried out a step at a time, so that the window that
// runs it answers between two steps: `preparer` takes the views folder's
// lock, held until the object goes, checks the plan and writes the journal
// (nothing moves before), then `etape(i)` runs, for i from 0 to
// `etapes()` - 1: one rename of a view file per step, then the course
// file's rewrite, then the re-keying of the text rows in one transaction of
// the base, whose commit makes the whole renumbering hold (the journal is
// then removed). A step that fails undoes everything done so far and
// answers false; so does a step the test hook cuts short (the journal is
// left then, as a crash leaves it). Between two steps, `annuler` undoes
// what the steps so far did and removes the journal.
//
// An undo puts back only what is still as the run left it. A moved view
// that changed, was replaced or removed since, or whose old name another
// file took, stays where it is. The course file is rewritten only when it
// holds what the run wrote (its digest, taken once written) or what it held
// before: then it gets back its old content, or, when views stay under
// their new names, it names those by their new names and the others by
// their old ones, so that it names views that are there. A course another
// program saved meanwhile is left as it is; saved after the run's rewrite
// and naming the views by their new names, the views it names stay under
// those. The course step itself refuses to write over a course that
// changed since the run read it. `laisses()` tells the author what stayed
// and why. The base is the owner's connection: the steps run on its thread.
class ExecutionRenumerotation {
public:
    ExecutionRenumerotation(const PlanRenumerotation& plan, const QString& dossier, const QString& ata, BaseTexte* base,
                            const RenumerotationVues::Cours& cours);
    ~ExecutionRenumerotation();

    // False (bilan().erreur) when the run cannot start; nothing changed then.
    bool preparer();
    int etapes() const { return int(m_journal.deplacements.size()) + 2; }
    // Runs step i; false when the run ended there without holding.
    bool etape(int i);
    // Undoes the steps run so far (between two steps, before the last one).
    bool annuler(QString* erreur = nullptr);
    // What the last undo left as it found it, in French ("A3 est restée
    // sous le nom A4 (why) ; ..." then what the course and the texts hold);
    // empty when views, course file and texts are all as before the run.
    QString laisses() const;
    // True once the whole renumbering holds.
    bool terminee() const { return m_bilan.fait; }
    // True once the run ended (held, failed and undone, or cut short).
    bool finie() const { return m_finie; }
    const RenumerotationVues::Bilan& bilan() const { return m_bilan; }
    // The renames of view files the run makes, in order (names of the views
    // folder, set-asides included).
    QList<QPair<QString, QString>> renommages() const;

private:
    bool echec();
    bool interruption();
    bool valider();
    // A course file saved by another program after the run wrote it: the
    // new names of the moves that ran that it names (lower case), when it
    // names the views by their new names (at least one that no view bore
    // before the run); none when it names them by their old ones.
    QSet<QString> nommeesApres(const QByteArray& cours) const;

    PlanRenumerotation m_plan;
    QString m_dossier;
    QString m_ata;
    BaseTexte* m_base;
    RenumerotationVues::Cours m_cours;
    JournalRenumerotation m_journal;
    // The views folder, opened once: every move goes through it.
    std::unique_ptr<DossierOuvert> m_vues;
    QByteArray m_coursAvant; // the course file as read before the run
    // SHA-256 of the course file as the run wrote it; empty before.
    QByteArray m_coursEcrit;
    qsizetype m_deplacementsFaits = 0; // moves that ran, in order
    // What the last undo left: moves, and the course file when it is not
    // as before the run (`m_coursGarde`: another program's).
    QList<JournalRenumerotation::Laisse> m_laisses;
    bool m_coursGarde = false;
    bool m_ecrireCours = false;
    bool m_avecBase = false;
    bool m_finie = false;
    QList<BaseTexte::Recle> m_recles;
    QHash<qint64, QString> m_clesAvant;
    RenumerotationVues::Bilan m_bilan;
};
