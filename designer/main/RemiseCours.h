#pragma once
#include <QDate>
#include <QString>
#include <QStringList>

// The hand-off of a course from the designer to the player, without the
// window: the player is not given the course on its command line; the course
// is recorded as the player's last course of the day and its resume file
// says at which entry to go on, so that the player, started with no
// argument, reopens it there.
namespace RemiseCours {

// The player beside the designer: the program folder, "\", the player's
// application name and ".exe" (Windows form).
QString programmeVoisin(const QString& appNom);
// True when a Windows (or native) path names an existing file, taken as
// written: no wildcard.
bool fichierExiste(const QString& chemin);

struct Bilan {
    bool reglages = false; // DernOuv written
    bool reprise = false;  // Last.txt written
};
// Writes, in the player's settings (application `appNom`), the course file
// and the day (section "DernOuv"), then the resume file "Last.txt" of the
// views folder written in capitals: the day and `index` (-1 for none). Each
// step that fails leaves what was there; the other still runs.
Bilan remettre(const QString& appNom, const QString& fichierSQD, const QString& dossierVues, int index,
               const QDate& jour);

// Starts the player (a Windows or native path), with no argument unless
// given, without a shell. False, and nothing started, when the file is not
// there or could not be started.
bool demarrer(const QString& cheminProg, const QStringList& arguments = {});

}
