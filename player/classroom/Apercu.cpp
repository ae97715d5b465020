#include "Apercu.h"

Apercu::Apercu(HoteFenetres& m)
    : FenetreLecteur(m, QStringLiteral("Apercu"), true, true)
{
}
