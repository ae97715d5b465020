#include "Apercu.h"

Apercu::Apercu(MonLatte& m)
    : FenetreLecteur(m, QStringLiteral("Apercu"), true, true)
{
}
