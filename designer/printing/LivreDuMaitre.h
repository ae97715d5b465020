#pragma once
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>

class QPainter;

// The pages of one entry of the teacher's book. The first page: the view's
// picture across the top (900 by 400 thousandths, centred over the rule), a
// rule at 450, the instructor text from (0, 600) in 8 points, and the
// view's name in capitals at (840, 950) in 18 points bold, on an opaque
// background, whole: in smaller type when it does not fit before the page's
// edge (down to PoliceAjustee's least size, then moved back from the edge).
// Each line of the text is wrapped at the printable width, words whole (a
// word longer than the width alone is broken), so that no character is
// lost at the edge; the text stops above the name, and what does not fit
// goes on from the top of the following page, which bears the name at the
// same place. A null picture leaves a placeholder in its place, with
// `refus` (the sentence naming a view refused unread) written across it
// when there is one.
namespace LivreDuMaitre {

// Starts the following page of the same job (for a printer, newPage());
// false when it cannot, and the drawing stops there.
using PageSuivante = std::function<bool()>;

void dessinerPages(QPainter& peintre, const QRectF& zone, const QImage& image, const QString& texte, const QString& nom,
                   const QString& refus, const PageSuivante& pageSuivante);
}
