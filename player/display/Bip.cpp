#include "Bip.h"

// Stand-in until the sound player comes: no sound is played.
void Bip(int) {}
