#pragma once

class DispositionInstructeur;
class Instructeur;
class UtilisateursInstructeur;
class QMainWindow;
class QObject;
class QRect;
class QWidget;
struct ControlesInstructeur;

// Makes the console window's controls and menus, named as the console knows
// them, and places them in twips. The window owns what is made (Qt's
// parent tree); nothing here keeps a pointer.
namespace ConstructionInstructeur {
// The client area and its controls, at their places as designed; the
// places of `dispo` are widened where the fonts need more room (the ATA
// and page boxes, the next-entry boxes, "Envoyer", the frames' titles).
// The controls the window reacts to by mouse or key, and the background
// whose size it lays the controls out for, get `filtre` as their event
// filter.
void controles(QMainWindow& fenetre, ControlesInstructeur& c, DispositionInstructeur& dispo, QObject* filtre);
// The menu bar, each entry connected to its handler in the window or in
// the users' part of the console; the entries left without a handler are
// the window's to connect.
void menus(Instructeur& fenetre, UtilisateursInstructeur& utilisateurs, ControlesInstructeur& c);
// The strip, the text, the clock, the frames and what the next-view frame
// holds at the places of `dispo`; the background no smaller than its
// least room.
void disposer(const ControlesInstructeur& c, const DispositionInstructeur& dispo);
// `controle` at `twips` in its parent.
void placer(QWidget* controle, const QRect& twips);
}
