#pragma once

// Plays sound `son` of the player, the file "xtras\Son<son>.WAV" of the
// program folder, when the sounds option (JouerSons) is on and the file
// exists; otherwise nothing. The sound is not waited for.
void Bip(int son);
