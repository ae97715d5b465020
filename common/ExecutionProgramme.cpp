/*
 * Runs a program from start to exit in a fixed order: allocator set-up, application and start-up
 * preparation, settings check, the window, and finally a bounded wait for work still running. The
 * QApplication lives on this function's stack, so that wait ends before the application is
 * destroyed.
 */
#include "ExecutionProgramme.h"
#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "EcrivainFond.h"
#include "TravauxOrphelins.h"

#include <QApplication>
#include <malloc.h>

namespace ExecutionProgramme {

void reglerMemoire(Memoire memoire)
{
    // Only UneArene changes anything: glibc's mallopt caps the arena count at one. ParDefaut
    // leaves the library's own setting.
    if (memoire == Memoire::UneArene)
        ::mallopt(M_ARENA_MAX, 1);
}

int executer(int& argc, char* argv[], const QString& nom, Memoire memoire,
             const std::function<int(QApplication&)>& fenetre)
{
    reglerMemoire(memoire);
    QApplication application(argc, argv);
    DemarrageProgramme::preparer(application, nom);
    ControleReglages::signalerSiInutilisable();
    const int code = fenetre(application);
    // A worker held for ever by a share that does not answer is given up.
    TravauxOrphelins::attendreTous(EcrivainFond::attenteFinMs);
    return code;
}

}
