#pragma once

// The busy pointer over the whole program while the player prepares what it
// shows: asking for it again only keeps it (one busy pointer however many
// times it is asked for); giving it back takes away every pointer set over
// the program, so the normal pointer always comes back. Interface thread
// only.
namespace PointeurOccupe {
void montrer(bool occupe);
}
