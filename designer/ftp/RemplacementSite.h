#pragma once
#include "ListeFTP.h"

#include <QList>
#include <QString>

class QWidget;

// The explorer never lets a file it sends take the place of a server file
// of the same name without the author's Yes: whether the listing of the
// server folder holds such a file, and the question.
namespace RemplacementSite {
// True when `liste` holds a file (not a folder) named exactly `nom`.
bool present(const QList<EntreeFTP>& liste, const QString& nom);
// "Le fichier nom existe, Ecraser ?" titled "Attention" over `fenetre`
// (Yes or No, No by default): true for Yes.
bool confirmer(QWidget* fenetre, const QString& nom);
}
