#pragma once

// What a key or a mouse gesture asks of the player's main window. The key
// table (ClavierLecteur) and the mouse rules (SourisLecteur) answer one of
// these; ActionsLecteur carries it out.
enum class ActionLecteur {
    Aucune,
    // Moves through the course.
    AvanceBouton,     // last direction = forward, then the next entry (Space, Right, right press)
    ReculeBouton,     // last direction = backward, then the previous entry (Left, left press)
    Repete,           // double click: the last direction again
    VueSuivante,      // next entry (Plus)
    VuePrecedente,    // previous entry (Moins)
    SauteDeux,        // two entries forward (keypad +, PPlus)
    ReculeDeux,       // two entries back (keypad -, MMoins)
    PremiereEnregistre, // position saved, first entry, text reloaded (Home)
    DerniereEnregistre, // position saved, last entry, text reloaded (End)
    PremiereVue,      // first entry alone (Debut)
    DerniereVue,      // position saved, last entry (Dern)
    RetourPage,       // back to the saved position (R, Retour)
    ChercherPage,     // position saved, then the page keypad (P)
    // Panels and pointer.
    Menu,             // full or reduced strip, the other one (M)
    MenuComplet,      // full strip (Montre)
    OptionsFilm,      // film options frame shown or hidden (F)
    TexteInstructeur, // instruction text shown or hidden (I)
    Curseur,          // pointer hidden or shown over the view (C, Curseur)
    DeuxiemeVue,      // the second view (2)
    Aide,             // keyboard help (F1, Help)
    DebutDeplacement, // the strip's move mode starts (D)
    // Other windows and programs.
    Quitter,          // settings and exit dialog (Q, Quite)
    Echap,            // leave at once, saving nothing (Esc)
    ChangeCours,      // another course (N, Charge)
    Heure,            // the clock (H, Label3)
    Instructeur,      // the instructor's console (B)
    Concepteur,       // the course designer on the open course (O)
    Timing,           // the timing follow-up dialog (T)
    Stagiaires,       // trainee screens on or off (S)
    Apercu,           // the preview grid (click on the page label)
    // Move mode of the strip.
    FinDeplacement,   // the move mode ends, positions saved (D)
    BandeauGauche,
    BandeauDroite,
    BandeauHaut,
    BandeauBas,
};
