#include "AnnoncePause.h"
#include "Bip.h"
#include "MonLatte.h"
#include "Pause.h"

void AnnoncePause(MonLatte& m)
{
    m.EcritTeleInst();
    m.EffaceCadres();
    Bip(m.reglages(), 4);
    Pause* p = m.Charge(m.FenPause);
    p->show();
    p->raise();
}
