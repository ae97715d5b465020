#pragma once

class QWidget;

// Which images of the explorer's two toolbars act in each view of the files
// (the local toolbar's BTL(i) and the site toolbar's BTs(i), i in 1..6 and
// 10). In the normal view every image but 10 acts; in the comparison view
// only 4 (delete), 6 (open) and 10 (transfer the selection) act, on the
// comparison lists; in the sorted view the local toolbar keeps 6 and 10, on
// the sorted list, while the site toolbar acts as in the normal view.
// Pure functions.
namespace ImagesActives {
enum class Vue { Normale, Comparaison, Tri };
enum class Barre { Locale, Site };

// The view shown, from the comparison list over the local files (List1)
// and the sorted list (List3): the comparison first.
Vue vue(const QWidget* comparaison, const QWidget* tri);
bool agit(Barre barre, int index, Vue vue);
}
