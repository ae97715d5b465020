#pragma once
#include "Pauses.h"

#include <QString>

// The flags of the four breaks, as "M", "B", "A", "D" for each one done.
inline QString pausesFaites(const Pauses& p)
{
    QString s;
    if (p.faite(Pauses::Matin))
        s += u'M';
    if (p.faite(Pauses::Dejeuner))
        s += u'B';
    if (p.faite(Pauses::Soir))
        s += u'A';
    if (p.faite(Pauses::Depart))
        s += u'D';
    return s;
}
