#pragma once
#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// Ties a process that a test starts (an X server, a program on it) to the
// test's own: the kernel sends it SIGTERM as soon as the test's thread that
// started it ends, whichever way the test ends (a crash, a time-out's kill,
// SIGKILL), so that nothing the test started outlives it. Used from the
// thread that starts the child, which must live as long as the child is
// wanted (a test's main thread).
namespace FinAvecEssai {

// In the child, between fork and exec: asks for the signal, then leaves at
// once when `parent` already ended before the request was made.
inline void lierAuParent(pid_t parent)
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent)
        ::_exit(1);
}

// A QProcess not started yet: its child will be tied to this process.
inline void lier(QProcess& processus)
{
    const pid_t parent = ::getpid();
    processus.setChildProcessModifier([parent] { lierAuParent(parent); });
}

}
