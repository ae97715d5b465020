#pragma once
#include <QFont>
#include <QString>

class QPaintDevice;

// A caption kept whole in a box of fixed size: the box's own font when the
// text fits its width, else the same font made smaller, by quarter points,
// until it fits (never under `pointsMin`, where a longer text is cut). The
// width is measured on `appareil` (a printer's page, in its own dots) when
// given, else on the screen.
namespace PoliceAjustee {
inline constexpr double pointsMin = 6.0;
QFont pour(const QFont& police, const QString& texte, int largeur, QPaintDevice* appareil = nullptr);
}
