#include "PlaceConsole.h"

PlaceConsole PlaceConsole::choisir(std::optional<QPoint> stockee, const QList<QRect>& ecrans, int projection)
{
    PlaceConsole p;
    if (stockee) {
        for (const QRect& e : ecrans)
            if (e.contains(*stockee)) {
                p.genre = Genre::Stockee;
                p.place = *stockee;
                return p;
            }
    }
    for (int i = 0; i < ecrans.size(); ++i)
        if (i != projection) {
            p.genre = Genre::Agrandie;
            p.ecran = i;
            return p;
        }
    return p;
}
