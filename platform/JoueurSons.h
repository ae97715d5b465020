#pragma once
#include <QString>

// Plays the programs' short sound files (WAV). The program uses the real
// player over Qt Multimedia, which the media module (ModuleMedias) holds and
// which is asked for at the first sound; tests install a recorder. Playing
// never waits for the sound to end and never reports a failure: a sound
// that cannot be played (or a module that cannot be opened) is simply not
// heard.
class JoueurSons {
public:
    virtual ~JoueurSons() = default;
    // Plays a sound file given by its native path.
    virtual void jouer(const QString& cheminNatif) = 0;

    static JoueurSons& courant();
    // The caller keeps ownership; nullptr goes back to the real player.
    static void installer(JoueurSons* joueur);
};
