#pragma once
#include "DecodeurVues.h"
#include "EntreeDeroule.h"

#include <QList>
#include <QSize>

class NavigationCours;

// What the view decoder prepares ahead of a display: the picture of the
// entry shown first, then those of the entries a move can reach from it
// (NavigationCours::atteignables), in that order. Views are always decoded
// (stretched over the view area), photos only while photos are shown (kept
// in proportion); the other kinds of entry have no picture. A course without
// a views folder asks for nothing. Pure: `existe` answers for the files
// named by entries.
namespace AnticipationVues {
QList<DecodeurVues::Demande> demandes(const NavigationCours& cours, bool photos, const QSize& ecranTwips, double dpi,
                                      const EntreeDeroule::Existe& existe);
}
