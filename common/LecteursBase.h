#pragma once
#include <QString>

// The connections this program holds open for reading on each text
// database, counted per base file (its native path), so that a caller about
// to replace a base can wait for this program's own reads of it to end
// before it takes a base still in use for one held by another program.
//
// A reader tells each connection it opens, and each read from its start
// (ouverte), and the same path once the read has ended or the connection is
// closed and its lock file given back (fermee); the calls pair up, on any
// thread. attendreDepart blocks the calling thread on
// a condition variable (no sleep, no poll) until the count of the base is
// zero or the wait named runs out; it is never called on a window's
// thread. Only this program's readers are counted: another program's hold
// on a base is the lock file's (VerrouBase), which the replacement checks
// itself. All the functions are safe from any thread.
class LecteursBase {
public:
    LecteursBase() = delete;

    static void ouverte(const QString& baseNatif);
    static void fermee(const QString& baseNatif);
    // True when no connection of this program reads the base (now, or once
    // the last one closed within `attenteMs`); false when the wait ran out.
    static bool attendreDepart(const QString& baseNatif, int attenteMs);

    // The threads waiting now in attendreDepart (a test lets a held read
    // end once the wait for it has begun).
    static int attentes();
};
