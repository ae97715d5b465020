/*
 * Tries column counts from the number of buttons downward and keeps the first count whose grid
 * fits the width.
 */
#include "RangeesBoutons.h"

#include <algorithm>

namespace RangeesBoutons {

int colonnes(const QList<int>& largeurs, int espacement, int largeurMax)
{
    for (int n = int(largeurs.size()); n > 1; --n) {
        QList<int> colonne(n, 0);
        for (int i = 0; i < largeurs.size(); ++i)
            colonne[i % n] = std::max(colonne[i % n], largeurs[i]);
        int total = espacement * (n - 1);
        for (const int l : colonne)
            total += l;
        if (total <= largeurMax)
            return n;
    }
    return 1;
}

}
