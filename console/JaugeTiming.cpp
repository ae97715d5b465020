/*
 * Draws a timing gauge in a frame: a red bar and a blue bar, two white marks, a white needle and
 * three coloured discs stacked in one place, of which afficher shows only the one matching the
 * measure. Every place is given in twips, shifted down by m_decalage and converted to pixels.
 * mesurer turns the timing state into a score, a needle height and a colour; afficher applies a
 * measure, and montrer and cacher show or hide the whole gauge.
 */
#include "JaugeTiming.h"
#include "EtatTiming.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {
// The needle's column, twips.
constexpr int GaucheAiguille = 4665, DroiteAiguille = 4980;
// The on-time band's marks and the two bars.
constexpr int HauteurLine3 = 375, HauteurLine2 = 825;
constexpr int HautShape1 = JaugeTiming::Haut, BasShape1 = 370, HautShape2 = 825, BasShape2 = JaugeTiming::Bas;
// Where the three discs stand, one over the other.
const QRect PlaceDisques(3645, 180, 1140, 825);
// Score points a twip of the needle's course stands for, and the score at
// its top.
constexpr double TwipsParPoint = 45.0, ScoreHaut = 90.0;

// Returns a hidden, filled frame of that colour; the caller gives it its place.
QFrame* trait(QWidget* parent, const char* nom, const QColor& couleur)
{
    auto* f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(nom));
    QPalette p = f->palette();
    p.setColor(QPalette::Window, couleur);
    f->setPalette(p);
    f->setAutoFillBackground(true);
    f->hide();
    return f;
}

// A disc of `couleur` as large as the box `place`'s smaller side, centred in it.
QLabel* disque(QWidget* parent, const char* nom, const QColor& couleur, const QRect& place)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(nom));
    l->setGeometry(place);
    l->setAttribute(Qt::WA_TranslucentBackground);
    // The side is at least one pixel, so the pixmap is never empty.
    const int cote = std::max(1, std::min(l->width(), l->height()));
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(couleur);
    // The disc is drawn inset by half a pixel, so its antialiased edge stays inside the pixmap.
    p.drawEllipse(QRectF(0.5, 0.5, cote - 1.0, cote - 1.0));
    p.end();
    l->setPixmap(image);
    l->setAlignment(Qt::AlignCenter);
    l->hide();
    return l;
}
}

JaugeTiming::JaugeTiming(QWidget* cadre, int decalage)
    : QObject(cadre)
    , m_decalage(decalage)
{
    Shape1 = trait(cadre, "Shape1", Qt::red);
    Shape1->setGeometry(rectangle(GaucheAiguille, HautShape1, DroiteAiguille, BasShape1));
    Shape2 = trait(cadre, "Shape2", Qt::blue);
    Shape2->setGeometry(rectangle(GaucheAiguille, HautShape2, DroiteAiguille, BasShape2));
    Line3 = trait(cadre, "Line3", Qt::white);
    Line2 = trait(cadre, "Line2", Qt::white);
    for (auto [ligne, y] : {std::pair{Line3, HauteurLine3}, std::pair{Line2, HauteurLine2}})
        ligne->setGeometry(rectangle(GaucheAiguille, y, DroiteAiguille, y).adjusted(0, 0, 0, 1));
    Aiguille = trait(cadre, "Aiguille", Qt::white);
    placerAiguille(m_hauteur);
    // QRect's right() is left plus width minus one (3645 + 1140 - 1 = 4784), so one is added back
    // to pass the edge at 4785.
    const QRect disques = rectangle(PlaceDisques.left(), PlaceDisques.top(), PlaceDisques.right() + 1,
                                    PlaceDisques.bottom() + 1);
    Rouge = disque(cadre, "Rouge", QColor(255, 0, 0), disques);
    Vert = disque(cadre, "Vert", QColor(0, 255, 0), disques);
    Bleu = disque(cadre, "Bleu", QColor(0, 0, 255), disques);
}

QRect JaugeTiming::rectangle(int gauche, int haut, int droite, int bas) const
{
    // Takes edges rather than sizes. A mark at a single height has zero height, which is why
    // callers widen it with adjusted.
    return Twips::versPixels(gauche, haut + m_decalage, droite - gauche, bas - haut);
}

// A NaN score puts the needle halfway. Otherwise each point above ScoreHaut moves the needle down
// 45 twips: a score of 92 gives HautAiguille plus 90, clamped to BasAiguille.
int JaugeTiming::hauteurAiguille(double score)
{
    if (std::isnan(score))
        return (HautAiguille + BasAiguille) / 2;
    const double y = HautAiguille + TwipsParPoint * (score - ScoreHaut);
    return int(std::lround(std::clamp(y, double(HautAiguille), double(BasAiguille))));
}

JaugeTiming::Mesure JaugeTiming::mesurer(const EtatTiming& etat, double maintenant, int vues, int etape)
{
    Mesure m;
    m.vuesTenant = CalculTiming::vuesTenant(etat, maintenant);
    // For example, 10 views at step 3 leave 6 views.
    m.vuesRestantes = vues - (etape + 1);
    m.score = CalculTiming::score(etat, maintenant, vues, etape);
    // A score that is not finite falls back to 100 minus the remaining views: with 6 views left,
    // the score is 94 and the needle sits 180 twips below its top.
    if (!std::isfinite(m.score)) {
        m.vuesTenant = 0.0;
        m.score = 100.0 - m.vuesRestantes;
    }
    m.hauteur = hauteurAiguille(m.score);
    m.couleur = CalculTiming::couleur(m.score);
    return m;
}

void JaugeTiming::placerAiguille(int hauteur)
{
    m_hauteur = hauteur;
    // Three pixels thick, centred on its height.
    Aiguille->setGeometry(rectangle(GaucheAiguille, hauteur, DroiteAiguille, hauteur).adjusted(0, -1, 0, 2));
}

void JaugeTiming::afficher(const Mesure& mesure)
{
    placerAiguille(mesure.hauteur);
    Vert->setVisible(mesure.couleur == CalculTiming::Couleur::Vert);
    Bleu->setVisible(mesure.couleur == CalculTiming::Couleur::Bleu);
    Rouge->setVisible(mesure.couleur == CalculTiming::Couleur::Rouge);
}

void JaugeTiming::montrer()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Shape1, Shape2, Line2, Line3, Aiguille, Vert})
        w->show();
    // Raised so the needle draws over the bars and marks.
    Aiguille->raise();
}

void JaugeTiming::cacher()
{
    for (QWidget* w : std::initializer_list<QWidget*>{Rouge, Bleu, Vert, Aiguille, Line2, Line3, Shape1, Shape2})
        w->hide();
}
