#pragma once
#include <QString>

class HoteSansImage;

// The display of a document entry: the file, as written or in the views
// folder (`cheminWindows`, Windows form), opened with the desktop's default
// application on a dark screen whose page label reads "Prg". The player
// leaves the keyboard to the application (InhibFocus) and does not wait for
// it; when the desktop's opener tells that the document's window closed and
// no window of the player has the keyboard, the player's window takes it
// back (never left to another program's window). With photos off (AfPhoto) nothing opens and the screen stays as it
// was. A document that no application opens is told in a message, on the dark
// screen, at once or whenever the desktop's opener reports it (seconds later
// on a busy machine), and the player's window then takes the keyboard back
// as above.
namespace OuvertureDocument {
void ouvrir(HoteSansImage& hote, const QString& cheminWindows, bool dansDossierVues);
}
