/*
 * Returns the keyring in use: the one given to installer(), else a TrousseauQt made on first use.
 */
#include "Trousseau.h"

#include "TrousseauQt.h"

namespace {
Trousseau*& installe()
{
    static Trousseau* t = nullptr;
    return t;
}
}

Trousseau& Trousseau::courant()
{
    if (Trousseau* t = installe())
        return *t;
    static TrousseauQt systeme;
    return systeme;
}

// Passing null brings back the default.
void Trousseau::installer(Trousseau* trousseau)
{
    installe() = trousseau;
}
