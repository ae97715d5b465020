#pragma once
#include <QString>

class MonLatte;

// One command to the trainee screens. "End", "BLOC" and "DEBLOC" (exactly
// so written) go as they are; any other text is a view and becomes the view
// command: the ATA code (from the views folder when the course has none
// yet), "\" and the text, which `chose` then holds. The command followed by
// "$" becomes the one line of the command file TeleCom (Windows-1252, CR LF,
// replaced whole); after one yield to the event loop the file goes to the
// course server as "FicVue" in the classroom folder sSalle (PUTsurFTP), and
// Istag shows whether that upload succeeded.
//
// A command file that could not be written is not sent: the stations never
// get an older command in place of this one, and Istag is hidden. When a
// later command is sent during the yield, this one sends nothing more: the
// file already holds the later one, which went out. Failures are passed
// over without a message.
void TelecStagiaire(MonLatte& principale, QString& chose);
