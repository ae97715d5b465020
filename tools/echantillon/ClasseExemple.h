#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The sample classroom that the set-up leaves on a new machine: a chapter
// of views named as real courses name them ("0101"), a photo, a message,
// an exercise and a document line; the trainer's text database TextSQD.mdb
// in the program folder with a French instructor text for each view; and
// the settings that link the player and the console through one
// remote-control file, the same course server (an address on this machine
// where nothing answers), a timing list and the trainer's notes. Files
// that are there already and settings that are
// set already are kept: a trainer's own work is never overwritten.
namespace ClasseExemple {

struct Vue {
    QString nom;    // "0101"
    QString titre;  // the heading of its instructor text
    QString texte;  // the body of its instructor text
    QColor fond;    // the background of its picture
    QColor encre;   // the colour of the heading of its text
};
// The sample views, in course order.
QList<Vue> vues();
// The sample course's entries, in order.
QStringList entrees();
// "C:\<AppNom>\21 Moteur.SQD" and its views folder "C:\<AppNom>\21".
QString cours();
QString dossierVues();
// The text database of the sample, in the program folder.
QString baseTextes();
// The remote-control file that links the player and the console.
QString telecommande();
// The player's web site: an address where nothing answers, so that no view
// is ever asked of a machine outside this one.
inline const QString SiteInjoignable = QStringLiteral("http://127.0.0.1:1/");
// The course server of the player and the console (FTP), likewise.
inline const QString ServeurInjoignable = QStringLiteral("127.0.0.1:1");
// The planned duration of the sample chapter, in hours.
inline const QString DureeChapitre = QStringLiteral("7,5");
// The sample timing list, in the program folder.
inline const QString NomListeTiming = QStringLiteral("Durees.LST");

// Makes the user's base folders that the programs write below and that are
// missing: the settings', the data's (drive C:), the state's and the
// cache's ($XDG_CONFIG_HOME, $XDG_DATA_HOME, $XDG_STATE_HOME, $XDG_CACHE_HOME
// when absolute, else ~/.config, ~/.local/share, ~/.local/state, ~/.cache),
// each missing folder on their way, ~/.local included, 0700 as the
// base-directory convention asks, whatever the umask. A folder already
// there is left as it is. Tells each one made, or why it could not be, on
// `journal`.
void preparerDossiersDeBase(QTextStream& journal);

// Writes the launchers of the built programs found in `binaires`, the
// sounds, the help pages, the chapter, the course, the text database and
// the settings, telling each step on `journal`. False when the program
// folder or the launchers cannot be written, or the settings cannot be
// (the reason told then).
bool installer(const QString& binaires, QTextStream& journal);

// The help pages shipped with the programs ("Duzovodoridu.htm",
// "Vuzaz.htm", "Instructeur.htm" and what they share), as built into the
// tool. Like the launchers they belong to the programs: each set-up
// replaces them (each file only once whole). False when one could not be
// written.
QStringList pagesAide();
bool ecrireAide(QTextStream& journal);
// The native folder of the pictures the help pages show, beside them.
QString dossierImagesAide();

// The settings only: each one written where nothing is set yet. Answers the
// "application/section/key" of those written; `nonEcrits` gets those whose
// writing failed.
QStringList reglerSiAbsent(QStringList* nonEcrits = nullptr);

}
