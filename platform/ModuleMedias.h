#pragma once
#include <QString>
#include <QtGlobal>

// The media module (libtavelinx_medias.so), the only part of the programs
// that links Qt Multimedia: the film player and the sound player live there,
// so that a program starts without Qt Multimedia and the twenty-odd sound
// and codec libraries it brings, and opens them at its first film or sound.
// The module sits beside the programs (QCoreApplication::applicationDirPath)
// and is opened once per process, on the first call that needs it, from the
// window's thread. It exports plain C functions (names below) and, first,
// its interface version, which must equal `version`: a module of another
// build is refused. A module that cannot be opened is reported once, one
// line on stderr, kept for the film area to show (erreur()), and leaves the
// programs without films or sounds.
namespace ModuleMedias {
inline constexpr int version = 1;
// int (): the module's interface version.
inline constexpr char nomVersion[] = "tavelinx_medias_version";
// JoueurSons* (): the sound player over Qt Multimedia, made once, owned by
// the module.
inline constexpr char nomJoueurSons[] = "tavelinx_medias_joueur_sons";
// The film player: see FilmMedia.h.
inline constexpr char nomFilm[] = "tavelinx_medias_film";

// The module's file name.
QString nomFichier();
// The address of one of the module's functions, the module opened at the
// first call; nullptr when the module cannot be opened or lacks it.
QFunctionPointer fonction(const char* nom);
// True once the module is open in this process (never opens it).
bool charge();
// Why the module could not be opened, one French line ("Films et sons
// indisponibles : " and the cause); empty while it is open or not tried.
QString erreur();
// For the tests: the folder the module is looked for in (empty: the
// program's own). Changing it before the module is open forgets an earlier
// failure, so that the next call tries again there; once the module is
// open, it stays.
void definirDossier(const QString& dossier);
}
