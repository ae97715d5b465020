#pragma once
#include <QtGlobal>

// When a transfer's progress is worth telling the window: a few times a
// second at most, never once a block. A report is told when at least `pasMs`
// went by since the last one told (the first is told at once), and the
// report of a complete transfer always is. Times come from the caller's
// monotonic clock, in milliseconds; one object per transfer, on one thread.
class CadenceProgression {
public:
    static constexpr qint64 pasMs = 100;

    // True when the report made at `t` of `fait` bytes out of `total` (0:
    // unknown) is to be told.
    bool aDire(qint64 t, qint64 fait, qint64 total)
    {
        if (t - m_dernier < pasMs && !(total > 0 && fait >= total))
            return false;
        m_dernier = t;
        return true;
    }

private:
    qint64 m_dernier = -pasMs;
};
