#include "Timing.h"

Timing::Timing(MonLatte& m)
    : FenetreLecteur(m, QStringLiteral("Timing"), false, true)
{
}
