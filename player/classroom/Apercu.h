#pragma once
#include "FenetreLecteur.h"

// The preview grid of the course. Stand-in until the grid is built: an
// empty window; loading it turns the main window's Timer1 off, unloading it
// turns Timer1 on again.
class Apercu : public FenetreLecteur {
    Q_OBJECT
public:
    explicit Apercu(HoteFenetres& principale);
};
