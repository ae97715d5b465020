#pragma once

class HoteTiming;

// The timing indicator's refresh. Stand-in until the timing follow-up is
// built: it only applies the stop rule (the course's chapter, the heading of
// its ATA code, no longer the followed one: the follow-up stops).
void MajTiming(HoteTiming& hote);
