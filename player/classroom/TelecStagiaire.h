#pragma once
#include <functional>
#include <QString>

class HoteStagiaires;

// One command to the trainee screens. "End", "BLOC" and "DEBLOC" (exactly
// so written) go as they are; any other text is a view and becomes the view
// command: the ATA code (from the views folder when the course has none
// yet), "\" and the text, which `chose` then holds. The command followed by
// "$" becomes the one line of the command file TeleCom (Windows-1252, CR LF,
// replaced whole), written before the call returns; the file then goes to
// the course server as "FicVue" in the classroom folder sSalle (PUTsurFTP),
// on a thread of its own
// (EnvoiStagiaires): the call returns at once and the player goes on while
// the server answers, or fails to. The server, login, password, folder and
// time-outs are read when the command is given.
//
// One upload runs at a time: a command given meanwhile waits, and a newer
// one takes its place, so the stations end on the latest command. When an
// upload ends, Istag shows whether it succeeded, if the window still exists
// and the marker was not set aside since (OublieResultatsStagiaires).
//
// A command file that could not be written is not sent, nor is the command
// waiting before it: the stations never get an older command in place of
// this one, and Istag is hidden. Failures are passed over without a message.
void TelecStagiaire(HoteStagiaires& hote, QString& chose);

// The uploads given so far, when they end, leave Istag as it is (the
// trainee screens were switched off). Later commands show their result again.
void OublieResultatsStagiaires();

// For the end of the player: `suite` is told once the commands given so far
// reached the server or failed, or when about the time-outs of one upload
// have passed (an older upload still running gives way to the last
// command): true when they all ended, false when the time ran out (what
// still ran is stopped then, and no result of it comes later). Nothing
// waits: with nothing under way `suite` is told at once, else later from
// the event loop.
void FinEnvoisStagiaires(std::function<void(bool toutEnvoye)> suite);
