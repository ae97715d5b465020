/*
 * Decides, without widgets, what the console does while it follows or steps through a course.
 * demande() records the last request, and reponse() reads it back. echec() may set the no-table
 * flag, which reponse() honours until nouvelleVue() clears it.
 */
#include "EtatSuivi.h"
#include "ModeManuel.h"
#include "ReglagesInstructeur.h"

namespace {
const QString LancezVuzaz = QStringLiteral("Lancez le programme Vuzaz...");
const QString PasDeTable = QStringLiteral("La base de donnée ne contient pas d'informations concernant ce cours !!!\n");
}

bool EtatSuivi::tic(bool iconesVisibles)
{
    // Counts only visible ticks; the twentieth one returns true and restarts the count at 0.
    if (!iconesVisibles || ++m_compteurIcones < TicksIcones)
        return false;
    m_compteurIcones = 0;
    return true;
}

EtatSuivi::Vue EtatSuivi::vue(const PositionCours& position)
{
    return {position.vue, position.ata, ProchaineVue::boite(position.prochaine),
            ProchaineVue::genre(position.prochaine)};
}

int EtatSuivi::etapeBarre(const QString& etape)
{
    return ReglagesInstructeur::entier(etape.trimmed()).value_or(0);
}

std::optional<qint64> EtatSuivi::marqueManuel(bool manuel, bool parLecture)
{
    if (manuel && parLecture)
        return OrangeManuel;
    return std::nullopt;
}

bool EtatSuivi::sablier(Demande demande)
{
    return demande == Demande::Suivi || demande == Demande::Etape;
}

void EtatSuivi::demande(Demande demande, const QString& vueDavant, const QString& vue)
{
    m_derniere = Attente{demande, vueDavant, vue};
}

EtatSuivi::Suite EtatSuivi::reponse(bool echec) const
{
    const Attente& a = m_derniere;
    Suite s;
    s.demande = a.demande;
    switch (a.demande) {
    case Demande::Suivi:
        s.vueDavant = a.vueDavant;
        // A failed read only reports the failure and the previous entry; nothing else in the Suite
        // is set.
        if (echec) {
            s.echec = true;
            return s;
        }
        // After a no-table failure the text is not loaded, but the diagnostics, the focus and the
        // shown entry still apply.
        s.charger = !m_sansTable;
        s.diagnostics = true;
        s.focus = true;
        s.vueMontree = a.vue;
        break;
    case Demande::Etape:
        s.charger = true;
        s.focus = true;
        break;
    case Demande::Clic:
        s.charger = true;
        s.placer = true;
        break;
    case Demande::Rafraichir: s.charger = true; break;
    }
    return s;
}

EtatSuivi::Echec EtatSuivi::echec(int numero, const QString& texteActuel)
{
    Echec e;
    e.reaction = ReactionEchec::pour(numero);
    switch (e.reaction) {
    case ReactionEchec::Reaction::PasDeTable:
        m_sansTable = true;
        e.avis = PasDeTable;
        e.vueDavantEstVue = true;
        break;
    case ReactionEchec::Reaction::LecteurAbsent:
        // The notice is set only when the panel does not already show it, so an unchanged text is
        // left alone.
        if (texteActuel != LancezVuzaz)
            e.avis = LancezVuzaz;
        break;
    case ReactionEchec::Reaction::ModeForce:
    case ReactionEchec::Reaction::Replacer: break;
    }
    return e;
}

bool EtatSuivi::entrer()
{
    // Returns false while a step runs, so a call that comes back in from a box's event loop is
    // turned away until sortir().
    if (m_dansEtape)
        return false;
    m_dansEtape = true;
    return true;
}

bool EtatSuivi::pas(bool manuel, bool enAvant, PositionCours& position)
{
    if (!manuel)
        return false;
    return enAvant ? ModeManuel::avancer(position) : ModeManuel::reculer(position);
}
