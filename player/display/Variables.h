#pragma once
#include <QString>

// The player's program-wide options and course-server settings, read at
// start-up and changed by the settings dialog.
namespace Variables {
// Keep the keyboard focus on the player (housekeeping tick).
inline bool GardeFocus = false;
// Fetch a view missing locally from the course web site.
inline bool ImageWeb = false;
// Play the sounds.
inline bool JouerSons = false;
// Web address of the view being fetched.
inline QString AdresseImage;
// Base web address of the course web site.
inline QString sSite;
// Classroom: the server folder that receives the trainee-screen commands.
inline QString sSalle;
// Course server host, login and password for FTP. The password is never
// shown, logged or written anywhere by the player.
inline QString sServeur;
inline QString sUtilisateur;
inline QString sMotDePasse;
}
