#pragma once
#include <QLineF>
#include <QTime>

// Where the clock's two hands end, in twips, for a time of day: the hour
// hand (1000 twips) turns with the hours and minutes, the minute hand (1500
// twips) with the minutes only; both run clockwise from twelve o'clock from
// the centre given, the vertical axis growing downwards. Seconds are not
// used: the hands move at the change of minute.
namespace AiguillesHorloge {
constexpr double LongueurHeure = 1000;
constexpr double LongueurMinute = 1500;
QLineF heure(const QTime& t, const QPointF& centre);
QLineF minute(const QTime& t, const QPointF& centre);
}
