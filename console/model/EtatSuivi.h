#pragma once
#include "PositionCours.h"
#include "ProchaineVue.h"
#include "ReactionEchec.h"

#include <QString>
#include <QtGlobal>
#include <optional>

// What the console decides while it follows the course or steps through it
// in manual mode, without a window: when the download icons go, what the
// current view shows, which view's text is asked for and what its answer
// does, when the hourglass shows, what a failure changes, and whether a
// manual step may run. The window applies these decisions to its controls.
// Which answers come at all is the text search's rule (RechercheTexte: only
// the newest request's, once, none once cancelled): an answer that comes is
// that of the last request.
class EtatSuivi {
public:
    // The ticks the download icons stay for.
    static constexpr int TicksIcones = 20;
    // The manual mode mark: orange when the console entered the mode by
    // itself, red when the trainer chose it (BGR colours).
    static constexpr qint64 OrangeManuel = 0x0080FF;
    static constexpr qint64 RougeManuel = 0x0000FF;

    // A follow-up tick while the download icons show (`iconesVisibles`):
    // true when they go now, the frame titled "Vue Actuelle" again.
    bool tic(bool iconesVisibles);

    // What the current view shows: its page and ATA code, the next-entry
    // boxes, and what the next entry gets (picture, none, "C'est FINI !").
    struct Vue {
        QString page;
        QString ata;
        ProchaineVue::Boite boite;
        ProchaineVue::Genre genre = ProchaineVue::Genre::Fin;
    };
    static Vue vue(const PositionCours& position);
    // The progress bar's step: the leading number of the step, rounded; 0
    // when it holds none.
    static int etapeBarre(const QString& etape);
    // The mark's colour on a change of mode made by the following: orange
    // when it entered the mode by itself (a read failure), none otherwise.
    static std::optional<qint64> marqueManuel(bool manuel, bool parLecture);

    // Who asked for the view's text, which decides what its answer does: a
    // new view followed, a manual step, a click on the text, the manual
    // mode's refresh.
    enum class Demande { Suivi, Etape, Clic, Rafraichir };
    // The hourglass shows while the text of a new view or step is awaited,
    // and not for a click or a refresh.
    static bool sablier(Demande demande);
    // A new view comes from the following: a "no table" notice left by the
    // previous view no longer holds.
    void nouvelleVue() { m_sansTable = false; }
    // A text was asked for; `vueDavant` is the entry shown before and `vue`
    // the one asked for (only a followed view uses them). It replaces any
    // earlier request.
    void demande(Demande demande, const QString& vueDavant = QString(), const QString& vue = QString());

    // What an answer does.
    struct Suite {
        Demande demande = Demande::Suivi;
        // The entry shown before the request, given back to the following
        // (a followed view only).
        std::optional<QString> vueDavant;
        // The read failed: told as a failure of the following, nothing else.
        bool echec = false;
        // The text loaded into the panel; its missing row or refused size
        // told on the diagnostics panel.
        bool charger = false;
        bool diagnostics = false;
        // The panel put back in its place, the focus given to the text.
        bool placer = false;
        bool focus = false;
        // The entry the following counts as shown.
        std::optional<QString> vueMontree;
    };
    // The answer of the last request arrives (`echec` when the read
    // failed).
    Suite reponse(bool echec) const;

    // What a failure of the following changes, beyond its diagnostics.
    struct Echec {
        ReactionEchec::Reaction reaction = ReactionEchec::Reaction::Replacer;
        // The notice the text panel shows; empty when it keeps its text.
        QString avis;
        // The entry followed counts as the one shown (no table: its text
        // will not be asked again).
        bool vueDavantEstVue = false;
    };
    // A failure numbered `numero` while the text panel shows `texteActuel`.
    Echec echec(int numero, const QString& texteActuel);

    // A manual step refuses to run inside itself (the boxes it may open let
    // events in): entrer() is false while one runs, sortir() ends it.
    bool entrer();
    void sortir() { m_dansEtape = false; }
    // One step forward or back on `position` in manual mode; false, with
    // nothing moved, outside manual mode or at an end that cannot move.
    static bool pas(bool manuel, bool enAvant, PositionCours& position);

private:
    struct Attente {
        Demande demande;
        QString vueDavant;
        QString vue;
    };
    int m_compteurIcones = 0;
    Attente m_derniere{Demande::Suivi, QString(), QString()};
    bool m_sansTable = false;
    bool m_dansEtape = false;
};
