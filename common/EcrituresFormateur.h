#pragma once
#include "PassageEssai.h"

#include <QString>
#include <QStringList>
#include <functional>

// The trainer's own files that a window saves without waiting on the disk
// (the timing lists...), written off the window's thread by a background
// writer of their folder's own (EcrivainFond): one writer a destination
// folder, never the shared writer of the remote-control file, so that a
// file saved to one folder never waits behind a share that holds another
// folder's writes.
//
// Contract: a file is replaced whole (EcrivainFond::ecrire), the writes of
// one folder in the order they are asked. `fait` runs on the application's
// thread, unless the application is gone by then, with the outcome and, on
// failure, the reason as EchecEcriture::phrase words it. What was asked
// and not written by the program's end (a share that held it past the
// writers' bound, EcrivainFond::attenteFinMs) is said on the error output,
// one sentence a file, never dropped in silence. Interface thread only.
namespace EcrituresFormateur {
// Replaces `natif` by `lignes` (Windows-1252, CR LF); `montre` names the
// file as the trainer knows it (its Windows form).
void ecrire(const QString& natif, const QString& montre, const QStringList& lignes,
            std::function<void(bool ok, const QString& raison)> fait);
// The files asked and not written yet, as `montre` named them.
QStringList enAttente();
// The sentence said at the end for a file not written.
QString nonEcrit(const QString& montre);
// Test hook: where a test may hold a write, called on the writer before each file,
// with its native path.
struct PassageEcriture;
using Passage = PassageEssai<PassageEcriture, const QString&>;
}
