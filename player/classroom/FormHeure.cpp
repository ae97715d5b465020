/*
 * Shows the clock window for about three seconds over the player. All sizes and places are in
 * twips, and the pixel conversion is made only when placing widgets and painting. The constructor
 * builds the labels, sets the date once and starts a one-second timer. Each tick rewrites the time
 * and moves the hands, and the third tick closes the window; a click closes it sooner. The unload
 * stops the timer.
 */
#include "FormHeure.h"
#include "AiguillesHorloge.h"
#include "CouleurBGR.h"
#include "Ecran.h"
#include "HoteFenetres.h"
#include "MoniteurLecteur.h"
#include "Horloge.h"
#include "LocaleSysteme.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cmath>
#include <numbers>

namespace {
constexpr int LargeurTwips = 6255;
constexpr int HauteurTwips = 6105;

QPointF enPixels(const QPointF& twips)
{
    // There are 1440 twips to an inch; at 96 dpi, f is 1/15, so 6255 twips make 417 pixels.
    const double f = Ecran::dpi() / 1440.0;
    return twips * f;
}

QLabel* etiquette(QWidget* parent, const char* nom, const QString& famille, double points, qint64 bgr,
                  const QRect& twips)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    QFont police(famille);
    police.setPointSizeF(points);
    police.setBold(true);
    l->setFont(police);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, CouleurBGR::versQColor(bgr));
    l->setPalette(p);
    l->setAlignment(Qt::AlignCenter);
    l->setGeometry(Twips::versPixels(twips.x(), twips.y(), twips.width(), twips.height()));
    // The labels take no click: a click anywhere closes the window.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}
}

FormHeure::FormHeure(HoteFenetres& m)
    : FenetreLecteur(m, QStringLiteral("FormHeure"), true, true)
{
    // This replaces the titled frame set by the base class with a window that has no frame at all.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, Qt::white);
    setPalette(fond);
    // At 96 dpi the window is 417 x 407 pixels.
    const QSize taille = Twips::versPixels(QSize(LargeurTwips, HauteurTwips));
    setFixedSize(taille);

    LJour = etiquette(this, "LJour", QStringLiteral("Arial"), 14.25, 0x800000, QRect(780, 2400, 4695, 375));
    digit = etiquette(this, "digit", QStringLiteral("Times New Roman"), 22.5, 0x0000C0, QRect(1680, 5280, 2895, 450));
    digit->setFrameShape(QFrame::Box);

    const QDateTime maintenant = Horloge::maintenant();
    digit->setText(LocaleSysteme::heure(maintenant.time()));
    // Only the time is refreshed by the ticks, so the date stays as it was when the window opened.
    LJour->setText(LocaleSysteme::majuscules(LocaleSysteme::dateMotif(maintenant.date(), QStringLiteral("dddd dd mmmm"))));
    PlaceAiguilles();

    MoniteurLecteur::centrer(this, m.fenetre());
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &FormHeure::Timer1_Timer);
    Timer1->start();
    show();
}

void FormHeure::PlaceAiguilles()
{
    const QTime t = Horloge::maintenant().time();
    // The hands turn around the window's centre, (3127.5, 3052.5) in twips.
    const QPointF centre(LargeurTwips / 2.0, HauteurTwips / 2.0);
    LH = AiguillesHorloge::heure(t, centre);
    LM = AiguillesHorloge::minute(t, centre);
    update();
}

void FormHeure::Timer1_Timer()
{
    digit->setText(LocaleSysteme::heure(Horloge::maintenant().time()));
    PlaceAiguilles();
    // The count is reset before close(), and the window closes on the third tick, about three
    // seconds after it opened.
    if (++m_tics >= 3) {
        m_tics = 0;
        close();
    }
}

void FormHeure::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The clock face: a ring and the twelve hour marks around the centre.
    const QPointF centre = enPixels(QPointF(LargeurTwips / 2.0, HauteurTwips / 2.0));
    // Only the x part is used: a radius of 2000 twips, about 133 pixels at 96 dpi.
    const double rayon = enPixels(QPointF(2000, 0)).x();
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.drawEllipse(centre, rayon, rayon);
    for (int h = 0; h < 12; ++h) {
        // With y growing downward, (sin a, -cos a) points straight up for h = 0 and to the right
        // for h = 3. Each step is 30 degrees. The quarter marks are thicker, and each mark runs
        // from 85% of the radius out to the ring.
        const double a = h * std::numbers::pi / 6;
        const QPointF direction(std::sin(a), -std::cos(a));
        p.setPen(QPen(QColor(40, 40, 40), h % 3 == 0 ? 5 : 2));
        p.drawLine(centre + direction * (rayon * 0.85), centre + direction * rayon);
    }
    p.setPen(QPen(CouleurBGR::versQColor(0xC000C0), 10, Qt::SolidLine, Qt::RoundCap));
    // The hands are kept in twips and converted here, so a new position shows only after an
    // update(), which PlaceAiguilles asks for.
    for (const QLineF& aiguille : {LH, LM})
        p.drawLine(QLineF(enPixels(aiguille.p1()), enPixels(aiguille.p2())));
}

void FormHeure::mousePressEvent(QMouseEvent*)
{
    // The labels let clicks through, so any press on the window lands here.
    close();
}

void FormHeure::dechargement()
{
    // This runs from the base class's close handling, so no tick reaches the window after it is
    // unloaded.
    Timer1->stop();
}
