#pragma once
#include <QString>

class QWidget;

// What "E&xecute" takes from the designer's main window, as plain values.
struct ContexteLigne {
    QString texte;        // the line under work (`Text1`)
    QString dossierVues;  // the views folder of the open course (`Chemin`)
    QString dossierCours; // the folder of the course-file list
    QString cheminProg;   // the player's program (`CheminProg`)
};

// "E&xecute": runs one course line the way the classroom would meet it,
// without the player, by successive tries; the first that succeeds ends it.
// Programs start and documents open through the launcher, never a shell;
// only files on mapped drives (or programs found on the PATH) are reached.
// Each try only asks for a start or an opening and does not wait for it, so
// the run does not hold the window; `fenetre` owns the boxes it shows.
// Nothing is kept between runs.
namespace ExecuteLigne {

enum class Essai {
    Aucun,            // nothing worked: a beep
    Programme,        // the line as a command line
    ProgrammeDesVues, // the same, in the views folder
    Document,         // the line opened with its application
    DocumentDesVues,  // the same, in the views folder
    Exercice,         // "SPCBT": the instruction in a box
    Message,          // "MESSAGE": the message in a box
    Film,             // "FILM": the film opened with its application
    Renvoi,           // "OUVRIR": the player started on the next course
};

Essai executer(const ContexteLigne& contexte, QWidget* fenetre);

// Opens a document named by a Windows path on a mapped drive with the
// desktop's application; false when it names no file there or nothing
// could be asked to open it.
bool ouvrirDocument(const QString& chemin);

}
