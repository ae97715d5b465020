#pragma once
#include "GenreEntree.h"

#include <QString>
#include <functional>

// One entry of a course sequence: one line of a course file, and what each
// kind of entry takes from it.
namespace EntreeDeroule {

// Whether a file exists; a Windows path in, false when it cannot be examined.
using Existe = std::function<bool(const QString&)>;

// The kind of an entry in the order the player tests it: a picture named
// with its extension (JPG, BMP, WMF) goes straight to the keyword and view
// tests; an entry holding "." that exists as written, or in the views
// folder, is a document; a second character ":" makes a program; then the
// keywords OUVRIR, SPCBT, MESSAGE and FILM, in any case; then a photo (first
// letter P) or a view.
GenreEntree genre(const QString& entree, const QString& dossierVues, const Existe& existe);
// The kind of a line as the designer's course test reads it, before it looks
// at any file, from the same tests taken in its own order and with its
// keywords in capitals as written: SPCBT (exercise), MESSAGE, OUVRIR (next
// course); then a line holding "." is a film when it begins with FILM, else
// a document (which the test may find to be a program); then a second
// character ":" makes a program, a first letter P a photo, anything else a
// view.
GenreEntree genreEcrit(const QString& entree);
// Where a document entry lies: as written when it exists so, else in the
// views folder. Only meaningful when genre() said EntreeDocument.
QString cheminDocument(const QString& entree, const QString& dossierVues, const Existe& existe);

// The single tests behind both orders. The player takes the keywords and
// the photo's P in any case; the course test takes them as written.
bool estPhoto(const QString& entree, Qt::CaseSensitivity casse = Qt::CaseInsensitive);
bool estProgramme(const QString& entree);
bool estRenvoi(const QString& entree, Qt::CaseSensitivity casse = Qt::CaseInsensitive);
bool estExercice(const QString& entree, Qt::CaseSensitivity casse = Qt::CaseInsensitive);
bool estMessage(const QString& entree, Qt::CaseSensitivity casse = Qt::CaseInsensitive);
bool estFilm(const QString& entree, Qt::CaseSensitivity casse = Qt::CaseInsensitive);

// The next course of an "OUVRIR" line: characters 8 onward, cut to `longueurMax`
// when it is not negative.
QString coursSuivant(const QString& entree, int longueurMax = -1);
// The text of an exercise: characters 6 to 55.
QString texteExercice(const QString& entree);
// The text of a message: characters 8 to 207.
QString texteMessage(const QString& entree);
// The media file of a film: what follows "FILM", blanks trimmed.
QString fichierFilm(const QString& entree);

// What a preview cell says of an entry of kind `genre` (as the player tells
// it) in place of a picture: its kind and the entry as written ("Message",
// "Exercice" or "Document", a line break, the entry) for a message, an
// exercise or a document; empty for the others.
QString legende(GenreEntree genre, const QString& entree);
}
