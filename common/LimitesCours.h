#pragma once

// How many entries a course holds in each program, stated once.
namespace LimitesCours {
// The player and the console keep at most this many entries of a course
// file (slots 0 to 600); the lines past them are not read.
inline constexpr int MaxEntrees = 601;
// Past this many entries the player warns that the course is too long
// ("le maxi c'est 350"), and plays it all the same.
inline constexpr int AvertissementLecteur = 350;
// The designer's course list warns when it holds more than this many.
inline constexpr int LimiteConcepteur = 600;
}
