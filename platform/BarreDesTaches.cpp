/*
 * Keeps the taskbar state asked for in one function-local Etat. cacher and montrer set the flag,
 * and each counts its own calls.
 */
#include "BarreDesTaches.h"

namespace {
struct Etat {
    bool cachee = false;
    int cacher = 0;
    int montrer = 0;
};
Etat& etat()
{
    static Etat e;
    return e;
}
}

namespace BarreDesTaches {
void cacher()
{
    etat().cachee = true;
    ++etat().cacher;
}
void montrer()
{
    etat().cachee = false;
    ++etat().montrer;
}
bool cachee() { return etat().cachee; }
int cacherDemandes() { return etat().cacher; }
int montrerDemandes() { return etat().montrer; }
}
