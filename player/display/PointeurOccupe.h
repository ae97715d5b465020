#pragma once
#include "Sablier.h"

#include <optional>

// The player's busy pointer (the arrow with hourglass) while it prepares
// what it shows, asked for and given back as a state by the steps of a
// display rather than by one scope: asking for it again only keeps it (one
// busy pointer however many times it is asked for); giving it back once
// ends it, and it ends at the latest with its owner. It is a Sablier: a
// pointer that another part of the program holds stays with its owner.
// Interface thread only.
class PointeurOccupe {
public:
    void montrer(bool occupe);

private:
    std::optional<Sablier> m_sablier;
};
