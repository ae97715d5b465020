#include "PlaceConsole.h"
#include "EcranProjection.h"

#include <QScreen>
#include <QWidget>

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

void PlaceConsole::appliquer(QWidget* fenetre, std::optional<QPoint> stockee,
                             const std::function<void(QRect)>& disposer)
{
    const QList<QScreen*> ecrans = EcranProjection::moniteurs();
    QList<QRect> zones;
    for (const QScreen* s : ecrans)
        zones << s->geometry();
    const PlaceConsole place = choisir(stockee, zones, int(ecrans.indexOf(EcranProjection::projection())));
    switch (place.genre) {
    case Genre::Stockee: fenetre->move(place.place); break;
    case Genre::Origine: fenetre->move(QPoint(0, 0)); break;
    case Genre::Agrandie: {
        QScreen* ecran = ecrans.at(place.ecran);
        fenetre->setScreen(ecran);
        disposer(ecran->availableGeometry());
        fenetre->showMaximized();
        break;
    }
    }
}
