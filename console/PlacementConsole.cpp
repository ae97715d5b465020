#include "PlacementConsole.h"
#include "AttenteCadre.h"
#include "EcranProjection.h"
#include "PlaceConsole.h"
#include "Twips.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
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
    m.projection = int(m.ecrans.indexOf(EcranProjection::projection()));
    return m;
}

// Window managers' title bars run from about 20 pixels (openbox) to about
// 40 (the large desktops); their borders up to a few pixels.
constexpr int TitreAttendu = 40, BordAttendu = 4;

// The frame of `fenetre` kept whole on `zone`, the window moved and sized
// to it (its layout follows its new size).
void garderEntiere(QWidget* fenetre, const QRect& zone)
{
    const QMargins b = PlacementConsole::bords(fenetre);
    const QRect cadre(fenetre->pos(), fenetre->size().grownBy(b));
    const QRect entier = PlaceConsole::entier(cadre, zone, Twips::versPixels(PlaceConsole::TailleDessin));
    if (entier == cadre)
        return;
    fenetre->move(entier.topLeft());
    fenetre->resize(entier.size().shrunkBy(b));
}
}

namespace PlacementConsole {

QMargins bords(const QWidget* fenetre)
{
    const QRect dedans = fenetre->geometry();
    const QRect cadre = fenetre->frameGeometry();
    if (cadre != dedans || fenetre->windowFlags().testFlag(Qt::FramelessWindowHint))
        return QMargins(dedans.left() - cadre.left(), dedans.top() - cadre.top(), cadre.right() - dedans.right(),
                        cadre.bottom() - dedans.bottom());
    const int titre = std::max(TitreAttendu, fenetre->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return QMargins(BordAttendu, titre, BordAttendu, BordAttendu);
}

void appliquer(QWidget* fenetre, std::optional<QPoint> stockee, const std::function<void(QRect)>& disposer)
{
    const Moniteurs m = moniteurs();
    const PlaceConsole place = PlaceConsole::choisir(stockee, m.zones, m.projection);
    if (place.genre == PlaceConsole::Genre::Agrandie) {
        QScreen* ecran = m.ecrans.at(place.ecran);
        fenetre->setScreen(ecran);
        disposer(ecran->availableGeometry());
        fenetre->showMaximized();
        return;
    }
    // Where the frame goes, with room for the frame to come: placed before
    // the window is first shown, the window manager puts the frame it draws
    // there (a window moved once shown is moved by its inside, which needs
    // the frame known).
    const bool garder = place.genre == PlaceConsole::Genre::Stockee;
    // The stored place kept whole on its monitor's free area; else the top
    // left corner of the first monitor's free area (a panel may lie above it).
    const QRect zone = garder               ? m.ecrans.at(place.ecran)->availableGeometry()
                       : m.ecrans.isEmpty() ? QRect()
                                            : m.ecrans.first()->availableGeometry();
    const QPoint coin = garder ? place.place : zone.topLeft();
    const auto placer = [fenetre, garder, zone, coin, disposer] {
        disposer(QRect());
        fenetre->move(coin);
        if (garder)
            garderEntiere(fenetre, zone);
    };
    placer();
    fenetre->show();
    // Once framed, again with the frame as drawn: the window takes the room
    // the frame leaves.
    AttenteCadre::apres(fenetre, placer);
}

void suivreMoniteurs(QWidget* fenetre, const std::function<void(QRect)>& disposer)
{
    const auto ramener = [fenetre = QPointer<QWidget>(fenetre), disposer] {
        if (!fenetre || !fenetre->isVisible())
            return;
        const Moniteurs m = moniteurs();
        const std::optional<int> i = PlaceConsole::apresRetrait(fenetre->frameGeometry(), m.zones, m.projection);
        if (!i)
            return;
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

}
