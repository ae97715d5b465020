#pragma once
#include <QString>

class QWidget;

// The active text database of the designer. Not built yet: for now the
// designer runs without a text database and these do nothing.

// Will open the database at `db` for the view texts.
void OuvreBase(const QString& db);
// Will close the active database.
void FermeBase();
// Will refresh the database button, its last-change stamp and the usable-base test.
void AfficheBase(QWidget* fenetre);
// Will let the author choose the active database.
void ChoisitBase(QWidget* fenetre);
