/*
 * Maps a mouse gesture, place and button to the player's action, with presses navigating, double
 * clicks repeating or jumping, and left clicks driving the strip's buttons.
 */
#include "SourisLecteur.h"

namespace SourisLecteur {

ActionLecteur action(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton)
{
    using A = ActionLecteur;
    using C = CibleSouris;
    switch (geste) {
    case GesteSouris::Appui:
        // Presses navigate on the view, the background and the band; the
        // right button goes forward, the left one back, the others nothing.
        if (cible != C::Vue && cible != C::Fond && cible != C::SENSE)
            return A::Aucune;
        if (bouton == Qt::RightButton)
            return A::AvanceBouton;
        if (bouton == Qt::LeftButton)
            return A::ReculeBouton;
        return A::Aucune;
    case GesteSouris::DoubleClic:
        // On the view and the background, a left or right double click repeats, carrying on the
        // way the first press moved.
        if (cible == C::Vue || cible == C::Fond)
            return bouton == Qt::LeftButton || bouton == Qt::RightButton ? A::Repete : A::Aucune;
        if (bouton != Qt::LeftButton)
            return A::Aucune;
        // The first click of this double click already moved one entry forward, so SauteDeux
        // brings the total to three.
        if (cible == C::Plus)
            return A::SauteDeux;
        if (cible == C::Moins)
            return A::ReculeDeux;
        return A::Aucune;
    case GesteSouris::Clic:
        // Right and middle clicks on strip buttons do nothing.
        if (bouton != Qt::LeftButton)
            return A::Aucune;
        switch (cible) {
        case C::Plus: return A::VueSuivante;
        case C::Moins: return A::VuePrecedente;
        case C::PPlus: return A::SauteDeux;
        case C::MMoins: return A::ReculeDeux;
        case C::Debut: return A::PremiereVue;
        case C::Dern: return A::DerniereVue;
        case C::Curseur: return A::Curseur;
        case C::Quite: return A::Quitter;
        case C::Page: return A::Apercu;
        case C::Label3: return A::Heure;
        case C::Help: return A::Aide;
        case C::Retour: return A::RetourPage;
        case C::Charge: return A::ChangeCours;
        case C::Montre: return A::MenuComplet;
        // Covers Vue, Fond, SENSE and Bandeau, whose clicks do nothing.
        default: return A::Aucune;
        }
    }
    // Reached only by a geste value outside the three enumerators.
    return A::Aucune;
}

}
