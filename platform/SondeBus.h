#pragma once
#include <QString>

// A first word with the session bus before the D-Bus library is given its
// address: the library's own connection waits for the bus daemon with no
// bound, and on a daemon that accepts connections and never answers (a
// stuck one) it would never come back. The probe connects to the bus's
// socket itself, opens the authentication as the D-Bus library does, and
// waits for the daemon's first line; once the daemon has accepted it, the
// probe makes the first call of every connection (the daemon's Hello) and
// waits for its reply, since a daemon may greet and then hold every call.
// All of it within `delaiMs`, on the calling thread, with no event loop. No
// library does it for us: Qt's bus connection takes no time limit, and the
// system's D-Bus library connects, authenticates and says Hello without a
// bound the caller can set. A
// daemon that rejects the probe's mechanism (it names the ones it takes)
// answers as well: the D-Bus library goes on with another. Only local
// sockets are probed (a path or an abstract name, the forms a desktop
// session gives); an address of another transport is never handed on.
namespace SondeBus {
// The session bus where the D-Bus library looks for it: the address the
// session gives (DBUS_SESSION_BUS_ADDRESS), else the socket `bus` of the
// user's runtime folder when there is one; empty when neither.
QString adressesDeSession();
// Of `adresses` (D-Bus's list, entries separated by ';'), the first entry
// whose daemon answered within `delaiMs` (for the whole list), as written;
// empty when none did.
QString adresseQuiRepond(const QString& adresses, int delaiMs);
// At a program's start, before its first window: a session bus whose every
// entry is a local socket and whose daemon does not answer within
// `delaiMs` is put out of the whole process's reach (and its children's),
// its address replaced by one that no D-Bus library can open, so that
// nothing waits on it: Qt's accessibility bridge connects to the session
// bus as the first window shows, then asks it, each time waiting up to the
// D-Bus library's 25 s, whether the accessibility service is there and
// what it says. So besides the Hello the probe asks, within the same
// bound, what the bridge comes for, the accessibility bus's address
// (org.a11y.Bus's GetAddress, not starting the service): a bus that lets
// the probe in and then answers no such call is put out of reach as well.
// Qt has no switch for the bridge alone, so the whole bus goes (the keyring
// with it). True when it did so.
bool ecarterBusMuet(int delaiMs);
}
