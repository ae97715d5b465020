/*
 * Chooses where the console's window opens and brings it back when a monitor is unplugged.
 * moniteurs() gathers the desktop's screens from EcranProjection, their areas and the player's
 * index. choisir and apresRetrait decide on those areas alone, and appliquer and suivreMoniteurs
 * turn the answer into moves of the window. The screen list and the area list share their indices,
 * so an index chosen on the areas picks the QScreen at the same position.
 */
#include "PlaceConsole.h"
#include "EcranProjection.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {
// The desktop's monitors, their areas and the index of the player's.
struct Moniteurs {
    QList<QScreen*> ecrans;
    QList<QRect> zones;
    int projection = -1;
};

Moniteurs moniteurs()
{
    Moniteurs m;
    m.ecrans = EcranProjection::moniteurs();
    for (const QScreen* s : std::as_const(m.ecrans))
        m.zones << s->geometry();
    // indexOf gives -1 when the player's screen is not among them, and then choisir excludes no
    // monitor.
    m.projection = int(m.ecrans.indexOf(EcranProjection::projection()));
    return m;
}
}

PlaceConsole PlaceConsole::choisir(std::optional<QPoint> stockee, const QList<QRect>& ecrans, int projection)
{
    PlaceConsole p;
    // The stored point is kept only when some area contains it: with one 1920-pixel-wide monitor
    // at the origin, (2000, 100) matches none and falls through.
    if (stockee) {
        for (const QRect& e : ecrans)
            if (e.contains(*stockee)) {
                p.genre = Genre::Stockee;
                p.place = *stockee;
                return p;
            }
    }
    // With a single monitor that is the player's (projection 0), no index qualifies and the result
    // stays Origine with ecran -1; the same happens with no monitor.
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
    const Moniteurs m = moniteurs();
    const PlaceConsole place = choisir(stockee, m.zones, m.projection);
    switch (place.genre) {
    case Genre::Stockee: fenetre->move(place.place); break;
    case Genre::Origine: fenetre->move(QPoint(0, 0)); break;
    case Genre::Agrandie: {
        // place.ecran holds an index only for Agrandie, which is why it is read in this case
        // alone.
        QScreen* ecran = m.ecrans.at(place.ecran);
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
    // choisir gives -1 when every remaining monitor is the player's; max turns that into 0, the
    // first monitor.
    return std::max(0, choisir(std::nullopt, ecrans, projection).ecran);
}

void PlaceConsole::suivreMoniteurs(QWidget* fenetre, const std::function<void(QRect)>& disposer)
{
    // A QPointer lets the deferred call see that the window was destroyed in the meantime.
    const auto ramener = [fenetre = QPointer<QWidget>(fenetre), disposer] {
        if (!fenetre || !fenetre->isVisible())
            return;
        const Moniteurs m = moniteurs();
        const std::optional<int> i = apresRetrait(fenetre->frameGeometry(), m.zones, m.projection);
        if (!i)
            return;
        // The index is in range: apresRetrait returns one only for a non-empty list, taken from
        // that list.
        QScreen* ecran = m.ecrans.at(*i);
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
