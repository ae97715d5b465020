#pragma once
#include <QString>

// The player's window as its actions see it (ActionsLecteur for what a key
// or a gesture asks, InterrupteurStagiaires for the trainee screens): the
// end already under way, the sounds, the page saved, the strip, the
// instruction text, the film options, the pointer, the other windows and
// programs, the trainee screens and the end. Implemented by MonLatte, and
// by test hosts.
class HoteActions {
public:
    virtual ~HoteActions() = default;
    // True once the player is ending.
    virtual bool termine() const = 0;
    // The player's sound `son` (see Bip), when the sounds are on.
    virtual void bip(int son) = 0;
    // The entry shown saved in the views folder's "Last.txt".
    virtual void enregistrerPage() = 0;
    // Back to the entry saved in "Last.txt" (Retour).
    virtual void retourPage() = 0;
    // The page search and the second view.
    virtual void chercherPage() = 0;
    virtual void deuxiemeVue() = 0;
    // The entry shown, displayed again with nothing else.
    virtual void afficher() = 0;
    // The keys to the window again, through its off-screen box.
    virtual void rendreClavier() = 0;
    // The instruction text: shown or not, loaded again, shown or hidden.
    virtual bool texteInstructeurVisible() const = 0;
    virtual void chargerTexteInstructeur() = 0;
    virtual void basculerTexteInstructeur() = 0;
    // The control strip: true while it shows in full (its Help button
    // shows); the strip in its full or reduced layout.
    virtual bool menuComplet() const = 0;
    virtual void afficherMenu(bool complet) = 0;
    // The film options Frame2 shown or hidden, the keys back to the window.
    virtual void basculerOptionsFilm() = 0;
    // The pointer over the view hidden or shown.
    virtual void basculerCurseur() = 0;
    // The keyboard reminder.
    virtual void aide() = 0;
    // The move-mode mark Ldeplace shown (or hidden) on top, the keys back
    // to the window.
    virtual void marquerDeplacement() = 0;
    // The move mode's end: the mark Ldeplace hidden (or shown), the keys
    // back to the window, the strip's places saved.
    virtual void finirDeplacement() = 0;
    // The strip moved by that many pixels; its place noted as the place of
    // the layout shown.
    virtual void deplacerBandeau(int dx, int dy) = 0;
    virtual void noterPositionBandeau() = 0;
    // The exit window (Quitter), the clock, the timing follow-up, the
    // course preview, a change of course.
    virtual void demanderQuitter() = 0;
    virtual void afficherHeure() = 0;
    virtual void ouvrirSuiviTiming() = 0;
    virtual void ouvrirApercu() = 0;
    virtual void changerCours() = 0;
    // The console and the designer started.
    virtual void lancerInstructeur() = 0;
    virtual void lancerConcepteur() = 0;
    // Deletes the remote-control file.
    virtual void EffaceTeleInst() = 0;
    // A command ("End", or the entry shown) sent to the trainee screens.
    virtual void commanderStagiaires(const QString& commande) = 0;
    // The mark Istag shown or hidden.
    virtual void marquerStagiaires(bool envoye) = 0;
    // The trainee screens switched on or off (InterrupteurStagiaires).
    virtual void basculerStagiaires() = 0;
    // Ends the player (Terminer).
    virtual void terminer() = 0;

protected:
    HoteActions() = default;
    HoteActions(const HoteActions&) = default;
    HoteActions& operator=(const HoteActions&) = default;
};
