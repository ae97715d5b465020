#pragma once

class FenetresLecteur;
class HoteActions;
class NavigationCours;
struct EtatLecteur;

// The trainee-screen switch (key S). `basculer` turns the screens on or off
// (EtatLecteur::StagiaireON) and shows it on the exit window (Quitter),
// loaded for the time of the switch: its panel Frame3 brought in, its red
// cross Line1/Line2 shown while the screens are off, its box Check2 set
// without running its handler. On, the entry shown is sent to the screens;
// off, "End" is sent, the mark Istag hidden whatever the sends end with, and
// the entry displayed again. Then the panel goes back out of sight, the exit
// window is unloaded and the keys go back to the main window. When opening
// the exit window ended the player, nothing more happens. Interface thread
// only; everything given at construction outlives this object.
class InterrupteurStagiaires {
public:
    InterrupteurStagiaires(HoteActions& hote, FenetresLecteur& fenetres, EtatLecteur& etat,
                           const NavigationCours& cours);

    void basculer();

private:
    HoteActions& m_hote;
    FenetresLecteur& m_fenetres;
    EtatLecteur& m_etat;
    const NavigationCours& m_cours;
};
