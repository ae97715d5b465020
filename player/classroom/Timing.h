#pragma once
#include "FenetreLecteur.h"

// The list of course durations. Stand-in until the durations are built: an
// empty window whose unloading turns the main window's Timer1 on.
class Timing : public FenetreLecteur {
    Q_OBJECT
public:
    explicit Timing(HoteFenetres& principale);
};
