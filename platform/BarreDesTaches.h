#pragma once

// The desktop's taskbar, which the player hides while it runs. On this
// desktop the player's full-screen window covers the panels itself, so
// hiding and showing change nothing on screen; the calls are recorded so
// that the rest of the program (and its tests) can see the state asked for.
namespace BarreDesTaches {
void cacher();
void montrer();
// True between cacher() and the next montrer().
bool cachee();
// How many times each was asked for since the program started.
int cacherDemandes();
int montrerDemandes();
}
