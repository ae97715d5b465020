/*
 * Decides which view of the files is shown, from which lists are visible, and whether an image of
 * either toolbar acts in that view.
 */
#include "ImagesActives.h"

#include <QWidget>

namespace ImagesActives {

Vue vue(const QWidget* comparaison, const QWidget* tri)
{
    // The comparison view wins even when the sorted list is visible as well.
    if (!comparaison->isHidden())
        return Vue::Comparaison;
    return tri->isHidden() ? Vue::Normale : Vue::Tri;
}

bool agit(Barre barre, int index, Vue vue)
{
    if (vue == Vue::Comparaison)
        return index == 4 || index == 6 || index == 10;
    if (vue == Vue::Tri && barre == Barre::Locale)
        return index == 6 || index == 10;
    return index != 10;
}

}
