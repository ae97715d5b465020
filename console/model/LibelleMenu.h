#pragma once
#include <QString>

// A name shown as a menu entry's caption exactly as typed: "&" is no
// shortcut mark there. Without a window.
namespace LibelleMenu {
// The caption that shows `nom` ("R&D" gives "R&&D").
QString depuisNom(const QString& nom);
// The name a caption shows ("R&&D" gives "R&D").
QString versNom(const QString& libelle);
}
