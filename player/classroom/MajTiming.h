#pragma once

class HoteTiming;

// The timing indicator's refresh: a course of another chapter than the one
// followed stops the follow-up; otherwise the disc takes the colour of the
// progress (green on time, blue ahead, red late, CalculTiming), and once the
// estimated end has come the follow-up stops.
void MajTiming(HoteTiming& hote);

// At each display of an entry: while the indicator is visible, it takes the
// window's background colour and is refreshed.
void RafraichitTiming(HoteTiming& hote);
