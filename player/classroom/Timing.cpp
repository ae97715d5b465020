#include "Timing.h"

Timing::Timing(HoteFenetres& m)
    : FenetreLecteur(m, QStringLiteral("Timing"), false, true)
{
}
