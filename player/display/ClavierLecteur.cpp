/*
 * Maps Windows virtual-key codes to player actions through two fixed tables, one for ordinary play
 * and one for the strip's move mode. It also gives the move step an arrow key makes, which depends
 * on the modifiers held. The caller picks the table by passing the move-mode flag to action.
 */
#include "ClavierLecteur.h"
#include "ToucheVirtuelle.h"

namespace ClavierLecteur {

const QList<Touche>& touches()
{
    using A = ActionLecteur;
    // Built once, on the first call. '2' appears twice because the keypad 2 has its own code,
    // distinct from the main keyboard's.
    static const QList<Touche> table{
        {VK::SPACE, A::AvanceBouton},
        {VK::LEFT, A::ReculeBouton},
        {VK::RIGHT, A::AvanceBouton},
        {VK::HOME, A::PremiereEnregistre},
        {VK::END, A::DerniereEnregistre},
        {'Q', A::Quitter},
        {'I', A::TexteInstructeur},
        {VK::ESCAPE, A::Echap},
        {'M', A::Menu},
        {'F', A::OptionsFilm},
        {'N', A::ChangeCours},
        {'C', A::Curseur},
        {'H', A::Heure},
        {'B', A::Instructeur},
        {'P', A::ChercherPage},
        {'2', A::DeuxiemeVue},
        {VK::NUMPAD0 + 2, A::DeuxiemeVue},
        {'R', A::RetourPage},
        {VK::ADD, A::SauteDeux},
        {VK::SUBTRACT, A::ReculeDeux},
        {'D', A::DebutDeplacement},
        {VK::F1, A::Aide},
        {'O', A::Concepteur},
        {'T', A::Timing},
        {'S', A::Stagiaires},
    };
    return table;
}

const QList<Touche>& touchesDeplacement()
{
    using A = ActionLecteur;
    static const QList<Touche> table{
        {'D', A::FinDeplacement},
        {VK::LEFT, A::BandeauGauche},
        {VK::RIGHT, A::BandeauDroite},
        {VK::UP, A::BandeauHaut},
        {VK::DOWN, A::BandeauBas},
    };
    return table;
}

ActionLecteur action(int code, bool deplacement)
{
    // The first entry with that code wins. In move mode only the move table is searched, so Q or M
    // there give Aucune.
    for (const Touche& t : deplacement ? touchesDeplacement() : touches())
        if (t.code == code)
            return t.action;
    return ActionLecteur::Aucune;
}

int pas(Qt::KeyboardModifiers modificateurs)
{
    // Ctrl+Alt gives 150, as one modifier does. Meta alone, or no modifier, gives 20.
    return modificateurs & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) ? 150 : 20;
}

}
