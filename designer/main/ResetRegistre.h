#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The designer's reset of the three programs' settings ("Reset toutes les
// entrées dans la base de registre."): the entries of the designer, of the
// console ("Instructeur") and of the player (application named by the
// author) are deleted with the passwords the programs keep for them (keyring
// and store), then the default folders and files of a player name are
// written, and the console's users are rebuilt from the text databases of
// the program folder. Every other value comes back as its program's default
// at that program's next start. Runs on the window's thread; the store is
// local and quick.
namespace ResetRegistre {

// The passwords the programs keep through Secrets, as (application,
// section, key), for the designer and the player named `appNom`.
QList<QStringList> secrets(const QString& appNom);

// Deletes the three entries and their passwords, then writes the defaults
// of player name `appNom` (P = "C:\" + appNom + "\Vuzaz\Programmes\"): the
// designer's Chemin/AppNom, CheminOrg (P), CheminVuzaz (P + appNom +
// ".exe"), Notes (P + "*.txt"); the console's Chemin/TeleInst (P +
// "Instructeur.txt") and CheminVue ("C:\" + appNom + "\"); the player's
// Chemin/TeleInst and Chemin (P). False when a write failed.
bool reinitialiser(const QString& appNom);

// Empties the console's users 1 to 10, then gives one user to each
// "Text*.mdb" of the program folder, in name order and without bound.
// Answers how many users were written; 0 after telling the author that no
// database lies there.
int ListeUtilisateurs(QWidget* fenetre);

// The click of `Command3`: asks the author (No by default), then about
// unsaved work when `travailNonEnregistre`, then the player's name (always
// at least once, until one is given), then resets. True when the reset ran
// and the designer must end at once, without any other question; false
// when the author stopped it (nothing changed).
bool demander(QWidget* fenetre, bool travailNonEnregistre);

}
