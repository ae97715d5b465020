#pragma once
#include "BaseTexte.h"
#include "JournalRenumerotation.h"
#include "PlanRenumerotation.h"
#include "RenumerotationVues.h"

#include <QHash>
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
// what the steps so far did and removes the journal: views, course file
// and rows are as before the run. The base is the owner's connection: the
// steps run on its thread.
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

    PlanRenumerotation m_plan;
    QString m_dossier;
    QString m_ata;
    BaseTexte* m_base;
    RenumerotationVues::Cours m_cours;
    JournalRenumerotation m_journal;
    // The views folder, opened once: every move goes through it.
    std::unique_ptr<DossierOuvert> m_vues;
    QByteArray m_coursAvant; // the course file as read before the run
    bool m_ecrireCours = false;
    bool m_avecBase = false;
    bool m_finie = false;
    QList<BaseTexte::Recle> m_recles;
    QHash<qint64, QString> m_clesAvant;
    RenumerotationVues::Bilan m_bilan;
};
