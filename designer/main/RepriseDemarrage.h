#pragma once
#include <QString>

class QWidget;

// What the designer does at its start, before it opens its text base, to
// mend what a run that did not end left behind:
// - a renumbering of views cut short is completed or undone, and the author
//   told which (JournalRenumerotation);
// - the private copies of dead compactions and imports are removed
//   (FichierTravail), never those of a live run;
// - the copies a compaction or a replacement left beside the active base
//   are removed when no program holds it (EntretienBase::enleverRestes);
// - the temporary files that a folder update killed in the middle of a copy
//   left in its last destination folder are removed, never one a live copy
//   holds (CopieFichier::enleverRestes);
// - the last typed FTP password, which older versions kept in clear under
//   "data"/"txtMDP" and which nothing reads back, is forgotten (the keyring
//   is asked only when the store still holds it).
namespace RepriseDemarrage {
// `base`: the active base's path (Windows form or native), may be empty.
void executer(QWidget* fenetre, const QString& base);
}
