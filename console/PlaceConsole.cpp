#include "PlaceConsole.h"
#include "EcranProjection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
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

std::optional<int> PlaceConsole::apresRetrait(const QRect& cadre, const QList<QRect>& ecrans, int projection)
{
    if (ecrans.isEmpty())
        return std::nullopt;
    for (const QRect& e : ecrans)
        if (e.contains(cadre))
            return std::nullopt;
    for (int i = 0; i < ecrans.size(); ++i)
        if (i != projection)
            return i;
    return 0;
}

void PlaceConsole::suivreMoniteurs(QWidget* fenetre, const std::function<void(QRect)>& disposer)
{
    const auto ramener = [fenetre = QPointer<QWidget>(fenetre), disposer] {
        if (!fenetre || !fenetre->isVisible())
            return;
        const QList<QScreen*> ecrans = EcranProjection::moniteurs();
        QList<QRect> zones;
        for (const QScreen* s : ecrans)
            zones << s->geometry();
        const std::optional<int> i = apresRetrait(fenetre->frameGeometry(), zones,
                                                  int(ecrans.indexOf(EcranProjection::projection())));
        if (!i)
            return;
        QScreen* ecran = ecrans.at(*i);
        // Out of the maximised state first, so that the new one applies.
        fenetre->showNormal();
        fenetre->setScreen(ecran);
        fenetre->setGeometry(ecran->availableGeometry());
        disposer(ecran->availableGeometry());
        fenetre->showMaximized();
    };
    // Qt moves the windows of a monitor that went only once every receiver
    // of the signal has run: the window is looked at after that.
    QObject::connect(qGuiApp, &QGuiApplication::screenRemoved, fenetre,
                     [fenetre, ramener](QScreen*) { QTimer::singleShot(0, fenetre, ramener); });
}
