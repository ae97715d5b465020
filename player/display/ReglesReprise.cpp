/*
 * Date rules for resuming: whether the last course day counts as recent, and which entry a resume
 * record lets the player start at.
 */
#include "ReglesReprise.h"

namespace ReglesReprise {

bool dernierCoursRecent(const QDate& jour, const QDate& aujourdhui)
{
    return jour.isValid() && jour > aujourdhui.addDays(-3);
}

std::optional<int> indexDeReprise(const std::optional<FichierReprise::Lecture>& lecture, int vues,
                                  const QDate& aujourdhui)
{
    if (!lecture || !lecture->date.isValid())
        return std::nullopt;
    // A record dated the 1st keeps its index through the 6th and gives entry 0 from the 7th, as
    // does an index outside 0 to vues−1.
    if (lecture->index < 0 || lecture->index >= vues || aujourdhui > lecture->date.addDays(5))
        return 0;
    return lecture->index;
}

}
