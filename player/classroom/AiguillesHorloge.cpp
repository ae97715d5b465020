/*
 * Turns a time of day into the end points of the clock's two hands: each hand's angle is a
 * fraction of a turn, and aiguille turns a length about the centre by that angle.
 */
#include "AiguillesHorloge.h"

#include <cmath>

namespace {
// A full turn as the clock always counted it, in single precision.
constexpr double Tour = double(6.2831855f);

QLineF aiguille(double angle, double longueur, const QPointF& centre)
{
    // Sine across and minus cosine down put angle zero straight up and a quarter turn to the
    // right, since y grows downwards.
    return QLineF(centre, centre + QPointF(longueur * std::sin(angle), -longueur * std::cos(angle)));
}
}

namespace AiguillesHorloge {

QLineF heure(const QTime& t, const QPointF& centre)
{
    // At 3:30 the angle is 3.5 twelfths of a turn, just past a quarter.
    const double angle = (t.hour() + t.minute() / 60.0) * Tour / 12;
    return aiguille(angle, LongueurHeure, centre);
}

QLineF minute(const QTime& t, const QPointF& centre)
{
    return aiguille(t.minute() * Tour / 60, LongueurMinute, centre);
}
}
