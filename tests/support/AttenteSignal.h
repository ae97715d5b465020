#pragma once
#include <QSignalSpy>

// Waiting for the end of a job (a print run, a search, a cleaning pass...):
// the wait lasts as long as the job does, however slow the build (a
// sanitizer's is several times slower), with no limit of its own; the test
// program's time-out bounds it. A job that never ends fails the test there.
namespace AttenteSignal {

// Returns once `spy` holds at least `nombre` signals, at once when it
// already does.
inline void jusquA(QSignalSpy& spy, qsizetype nombre = 1)
{
    while (spy.size() < nombre)
        spy.wait(1000);
}

}
