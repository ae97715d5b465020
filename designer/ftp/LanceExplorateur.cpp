#include "LanceExplorateur.h"
#include "Organisate.h"
#include "ftp1.h"

void LanceExplorateur(Organisate* fenetre)
{
    if (!fenetre)
        return;
    fenetre->hide();
    // A window of its own, that goes with the main window.
    auto* explorateur = new ftp1(fenetre, fenetre);
    explorateur->charger();
}
