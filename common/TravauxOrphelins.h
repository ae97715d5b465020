#pragma once
#include <QFuture>

class QThread;
class QThreadPool;

// The keeper of the work whose owner went away while it ran, so that no
// owner (a window, the object behind it) waits for its worker when it is
// destroyed: the owner asks its work to stop, hands the worker over here
// and returns at once; the worker ends on its own, later, and the keeper
// frees what ran it.
//
// Contract:
// - What is handed over must own all it still uses (shared state, copies):
//   nothing of the owner, which is gone as soon as it has handed it over.
//   Its results reach no one, unless through a LienProprietaire, which the
//   owner cut before.
// - `adopter(QThread*)`: the keeper owns the thread object from then on
//   (it is taken from its parent) and deletes it, on the keeper's thread
//   (the application's), once the thread has ended; a thread never started
//   is deleted at once, its work never run. A thread's end frees that
//   thread object only: one freed earlier, whose address a thread kept
//   since has taken, frees nothing when its late end comes.
// - `adopter(QThreadPool*)`: the pool's waiting tasks are dropped; the keeper
//   owns the pool and deletes it once its running tasks have ended.
// - `adopter(QFuture)`: a task of Qt's global pool, counted until it ends.
// - `restants()` counts what was handed over and is still running (for the
//   tests' wait for work left behind).
// - At the program's end the keeper waits for the few still running
//   (`attendreTous`, which ExecutionProgramme calls once the window is
//   gone and before the application goes, so that a print job still has its
//   fonts; else the application object's destruction): no window is left by
//   then, and a worker must not be cut off in the middle of a file it
//   replaces. The program's end gives a bound (a worker held for ever by a
//   share that does not answer must not hold the program): once it has
//   passed, what still runs is given up, left running, never freed while
//   it runs, and every later wait (the application's own end included)
//   keeps to that bound.
// Called on the application's thread only.
namespace TravauxOrphelins {
void adopter(QThread* fil);
void adopter(QThreadPool* pool);
void adopter(const QFuture<void>& futur);
int restants();
// Waits for what still runs, at most `ms` milliseconds from now (-1: no
// bound of its own), and never past a bound given before. False when the
// bound passed first: what still runs is then left running.
bool attendreTous(int ms = -1);
}
