#pragma once

// Sound n of the player's sounds (its folder's "xtras\Son<n>.WAV") when the
// sounds option is on. Sounds are not played yet: this does nothing until the
// sound player is in place.
void Bip(int son);
