/*
 * Holds a Sablier with the busy cursor only while shown; repeated requests keep the one held.
 */
#include "PointeurOccupe.h"

void PointeurOccupe::montrer(bool occupe)
{
    if (!occupe)
        m_sablier.reset();
    else if (!m_sablier)
        m_sablier.emplace(Qt::BusyCursor);
}
