/*
 * Draws an analog clock into a pixmap shown by the label, working in a 3000-twip square that is
 * scaled to the label's height. aiguilles turns a time into three segments from the centre.
 * InitPendule must run before the first draw, because m_centre starts at (0,0) and the hands would
 * otherwise leave from the corner. demarrer and arreter tie visibility to the timer, so enMarche
 * also tells whether the clock shows.
 */
#include "Pendule.h"
#include "CouleurBGR.h"
#include "Horloge.h"
#include "Twips.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {
constexpr int cote = 3000;
constexpr float deuxPi = 6.2831855f;

QLineF aiguille(const QPointF& centre, float angle, float longueur)
{
    // Sine for x and minus cosine for y put angle 0 at twelve and turn clockwise with y downwards:
    // angle π/2 gives the point longueur to the right, at three o'clock.
    return QLineF(centre, QPointF(centre.x() + double(longueur * std::sin(angle)),
                                  centre.y() - double(longueur * std::cos(angle))));
}
}

Pendule::Aiguilles Pendule::aiguilles(const QTime& heure, const QPointF& centre)
{
    const float h = float(heure.hour()), m = float(heure.minute()), s = float(heure.second());
    Aiguilles a;
    // At 3:30 the hour angle is (3 + 30/60) × 2π/12 = 7π/12, about 105° from twelve, halfway
    // between the three and the four.
    a.heures = aiguille(centre, (h + m / 60.0f) * deuxPi / 12.0f, 600.0f);
    a.minutes = aiguille(centre, m * deuxPi / 60.0f, 900.0f);
    a.secondes = aiguille(centre, s * deuxPi / 60.0f, 1000.0f);
    return a;
}

Pendule::Pendule(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("FraPendule"));
    setFrameShape(QFrame::NoFrame);
    setFixedSize(Twips::versPixels(QSize(cote, cote)));
    m_image5 = new QLabel(this);
    m_image5->setObjectName(QStringLiteral("Image5"));
    m_image5->setGeometry(Twips::versPixels(0, 0, 3015, cote));
    m_image5->installEventFilter(this);
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    connect(m_timer1, &QTimer::timeout, this, &Pendule::DessinePendule);
    hide();
}

void Pendule::InitPendule()
{
    m_centre = QPointF(cote / 2.0, cote / 2.0);
    DessinePendule();
}

void Pendule::DessinePendule()
{
    // The hands are stored before drawing, so dessinees() returns exactly what the face shows.
    m_aiguilles = aiguilles(Horloge::maintenant().time(), m_centre);
    const QSize taille = m_image5->size();
    QPixmap face(taille);
    face.fill(Qt::transparent);
    QPainter p(&face);
    p.setRenderHint(QPainter::Antialiasing);
    // Only the height sets the scale, so every drawing coordinate stays in twips: on a 200-pixel
    // label echelle is 200/3000, and the 1400-twip radius comes out at about 93 pixels.
    const double echelle = double(taille.height()) / cote;
    p.scale(echelle, echelle);
    // The face: a white disc with the twelve hour marks.
    p.setPen(QPen(CouleurBGR::versQColor(0x800000), 40));
    p.setBrush(Qt::white);
    p.drawEllipse(m_centre, 1400, 1400);
    for (int i = 0; i < 12; ++i) {
        const float angle = float(i) * deuxPi / 12.0f;
        const QLineF repere = aiguille(m_centre, angle, 1300.0f);
        // The marks at 12, 3, 6 and 9 start at 85% of the 1300-twip line and are 195 twips long;
        // the others start at 92% and are 104 twips long.
        p.drawLine(repere.pointAt(i % 3 == 0 ? 0.85 : 0.92), repere.p2());
    }
    const struct {
        QLineF ligne;
        qint64 couleur;
        int largeur;
    } mains[3] = {
        {m_aiguilles.heures, 0x800000, 4}, {m_aiguilles.minutes, 0x800000, 2}, {m_aiguilles.secondes, 0x0000C0, 2}};
    for (const auto& main : mains) {
        // Widths are given in pixels times 15 because the painter is scaled from twips; the
        // colours are BGR values.
        p.setPen(QPen(CouleurBGR::versQColor(main.couleur), main.largeur * 15.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(main.ligne);
    }
    p.end();
    m_image5->setPixmap(face);
}

void Pendule::demarrer()
{
    show();
    raise();
    m_timer1->start();
}

void Pendule::arreter()
{
    hide();
    m_timer1->stop();
}

bool Pendule::enMarche() const
{
    return m_timer1->isActive();
}

bool Pendule::eventFilter(QObject* objet, QEvent* evenement)
{
    // A click on the face: the clock goes, the layout stays.
    if (objet == m_image5 && evenement->type() == QEvent::MouseButtonRelease) {
        arreter();
        // Returning true consumes the release, so nothing else reacts to that click.
        return true;
    }
    return QFrame::eventFilter(objet, evenement);
}
