#pragma once
#include "TypeLecteur.h"

#include <QPixmap>

// The small pictures of the designer's "Base" button for the kind of drive
// that holds the active text database: a removable drive (a USB key), a
// fixed disk, a network drive (a disk on its cable). Drawn here, always the
// same for one kind; a null picture for the other kinds.
QPixmap DessinLecteur(TypeLecteur::Type type);
