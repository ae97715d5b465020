#pragma once
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

// The page of the teacher's book: the view's picture across the top
// (stretched to 900 by 400 thousandths from (100, 0)), a rule at 450, the
// instructor text as plain lines from (0, 600) in 8 points, never wrapped
// (a line wider than the page is cut at its edge), and the view's name in
// capitals at (840, 950) in 18 points bold, on an opaque background, whole:
// in smaller type when it does not fit before the page's edge (down to
// PoliceAjustee's least size, then moved back from the edge). A null
// picture leaves a placeholder in its place, with `refus` (the sentence
// naming a view refused unread) written across it when there is one.
namespace LivreDuMaitre {
void dessinerPage(QPainter& peintre, const QRectF& zone, const QImage& image, const QString& texte, const QString& nom,
                  const QString& refus = QString());
}
