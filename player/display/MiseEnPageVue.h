#pragma once
#include <QRect>
#include <QSize>
#include <optional>

// Where the player puts a view and a photo on the screen, in twips.
namespace MiseEnPageVue {
// The view area: the top left corner of the screen, the screen's width, and
// its height less the 885 twips of the control strip's band. A view is
// stretched over all of it.
QRect zoneVue(const QSize& ecranTwips);
// A photo keeps its own proportions: its height becomes the screen's height
// less 1000 twips, it is centred across the screen (a wide one overflows
// both edges equally) and its top is 0. Computed in single precision from
// the photo's own size in twips. Nothing when the photo or that height is
// not above 0.
std::optional<QRect> photo(const QSize& naturelleTwips, const QSize& ecranTwips);
}
