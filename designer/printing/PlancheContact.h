#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class QPainter;
class QRectF;

// The contact sheets of a course: six entries a sheet, read row by row
// (left then right), and how a sheet is drawn on a printed page in the
// 1000 by 1000 scale of the printable area.
namespace PlancheContact {

constexpr int VuesParPage = 6;
// Sheets for `entrees` entries: the whole part of entrees / 6, plus 1 (a
// last empty sheet is counted when the count is a multiple of 6).
int nombrePages(int entrees);
// The entries of sheet `page` (from 0), always six, empty past the end.
QStringList entreesDePage(const QStringList& entrees, int page);
// The caption of an entry: its last 30 characters when it is longer.
QString legende(const QString& entree);
// The footer: the course file's name less its last 4 characters, "  : "
// and the page button's caption.
QString pied(const QString& nomFichier, int page);
// "Page " followed by the sheet's number from 1.
QString nomPage(int page);

// Draws one sheet: six places, captions, footer and rules. A place without
// a caption prints nothing; one with a caption and a null image (its entry
// names no readable picture) prints a placeholder. `zone` is the printable area in the painter's
// coordinates, in printer dots.
void dessiner(QPainter& peintre, const QRectF& zone, const QList<QImage>& images, const QStringList& legendes,
              const QString& pied);
}
