#pragma once

class MonLatte;

// The timing indicator's refresh. Stand-in until the timing follow-up is
// built: it only applies the stop rule (the course's chapter no longer the
// followed one: indicator hidden, follow-up off, its dialog unloaded).
void MajTiming(MonLatte& principale);
