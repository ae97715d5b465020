#pragma once
#include "FenetreLecteur.h"

// The timing follow-up dialog. Stand-in until the timing follow-up is built:
// an empty window; while it is open the main window's Timer1 is off, and
// unloading it turns Timer1 on again.
class Config : public FenetreLecteur {
    Q_OBJECT
public:
    explicit Config(HoteFenetres& principale);
};
