#pragma once
#include <QString>
#include <functional>

class QApplication;

// How each of the three programs runs, from its start to its end, in one
// order: the allocator set (see Memoire), the application made and prepared
// (DemarrageProgramme), an unusable settings store told, the program's
// window run, and then, with no window left, the work its windows left
// running awaited (TravauxOrphelins::attendreTous) before the application
// goes, so that a job still running has what it uses (a print job its
// fonts), at most EcrivainFond::attenteFinMs (5 s): what still runs then is
// given up and the program ends all the same. Called once, from main, on
// the main thread.
namespace ExecutionProgramme {

// How the allocator serves the program's threads.
enum class Memoire {
    // The C library's default: an arena per thread, as needed.
    ParDefaut,
    // One arena for the whole program, set before any thread starts. For a
    // program whose pictures are made on decoding threads and freed on the
    // window's: with an arena per thread, the memory a freed frame leaves
    // stays held, unused, by the arena of the thread that made it (about
    // 20 MB on a course of photos); with one, it serves the next frame.
    UneArene,
};

// Sets the allocator as `memoire` says; before any thread starts.
void reglerMemoire(Memoire memoire);

// Runs the program named `nom` (the application's name) whose window
// `fenetre` makes and runs (the application's event loop included) and
// whose status it returns; its status is the program's.
int executer(int& argc, char* argv[], const QString& nom, Memoire memoire,
             const std::function<int(QApplication&)>& fenetre);

}
