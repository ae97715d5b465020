/*
 * Holds the single hook that tests use to stop a run at a chosen point.
 */
#include "RenumerotationVues.h"

std::function<bool(RenumerotationVues::Point, int)>& RenumerotationVues::arretEssai()
{
    static std::function<bool(Point, int)> arret;
    return arret;
}
