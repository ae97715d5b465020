#include "MajTiming.h"
#include "MonLatte.h"
#include "Config.h"
#include "NombreFichier.h"

#include <QFrame>

void MajTiming(MonLatte& m)
{
    if (NombreFichier::enTete(m.Ata) == NombreFichier::enTete(m.AtAST))
        return;
    m.PTiming->hide();
    m.SuiviTiming = false;
    MonLatte::Decharge(m.FenConfig);
}
