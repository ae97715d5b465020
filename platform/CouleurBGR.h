#pragma once
#include <QColor>
#include <QString>

// Colours as the system stores them: one number, red + 256 x green +
// 65536 x blue ("&H00BBGGRR"), kept in settings as decimal text.
namespace CouleurBGR {
QColor versQColor(qint64 bgr);
qint64 depuisQColor(const QColor& couleur);
// A stored decimal text; the default when the text is not a colour.
QColor lire(const QString& texte, const QColor& defaut);
QString ecrire(const QColor& couleur);
}
