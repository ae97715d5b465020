#pragma once
#include <QString>

// What the player's window keeps between two events beside the course
// (NavigationCours), the breaks (Pauses), the link to the console
// (LienConsole) and the options (ReglagesVuzaz): plain values under the
// player's own names, no rule. The window and the pieces it hosts read and
// change them, on the window's thread only.
struct EtatLecteur {
    // The trainee screens' command file (Windows form).
    QString TeleCom;
    // The course a next-course entry named, opened by the next opening.
    QString NF;
    // The ATA code of the course shown, and the one the timing follows.
    QString Ata;
    QString AtAST;
    // The web address of the view last fetched from the course web site.
    QString AdresseImage;
    // A change of course was asked (strip image "Charge", key N, a next
    // course): the opening asks for a course instead of taking the last one.
    bool CC = false;
    // The trainee screens are on.
    bool StagiaireON = false;
    // The control strip's move mode (key D).
    bool Deplace = false;
    // The pointer is hidden over the view.
    bool CuR = false;
    // Photos are shown.
    bool AfPhoto = true;
    // The timing follow-up is on.
    bool SuiviTiming = false;
    // The keyboard stays where it is (a window, program or box has it): the
    // housekeeping tick does not take it back.
    bool InhibFocus = false;
};
