#pragma once
#include "DossierProgramme.h"

#include <QDate>
#include <QString>

// The player's record of its last course, in section "DernOuv" of the
// player's settings: "DernChem" the course file (Windows form) and
// "DernDate" the day the course was handed over by the designer or kept by
// the player's exit, as the locale's short date. The player reopens that
// course without asking when the day is recent (and the resume file
// "Last.txt" then says at which entry).
namespace DernierCours {
// "DernChem", empty when absent.
QString chemin(const QString& application = DossierProgramme::nomApplication());
// "DernDate" as stored, "1/1/99" when absent.
QString date(const QString& application = DossierProgramme::nomApplication());
// Writes "DernChem" alone (a course chosen in the player's open dialog).
bool retenirChemin(const QString& fichierSQD, const QString& application = DossierProgramme::nomApplication());
// Writes "DernDate" (the given day) and "DernChem".
bool retenir(const QString& fichierSQD, const QDate& jour,
             const QString& application = DossierProgramme::nomApplication());
// The designer's hand-off: writes "DernChem", then the day, under the key
// as the designer spells it ("Derndate": the store compares names without
// regard to case, and keeps the spelling a key was first written with).
bool remettre(const QString& fichierSQD, const QDate& jour, const QString& application);
}
