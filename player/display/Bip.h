#pragma once

// Plays sound `son` of the player, the file "xtras\Son<son>.WAV" of the
// program folder, when the sounds option (jouerSons) is on and the file
// exists; otherwise nothing. The sound is not waited for.
struct ReglagesVuzaz;
void Bip(const ReglagesVuzaz& reglages, int son);
