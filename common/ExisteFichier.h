#pragma once
#include <QString>

// True when a normal file matches the path: a Windows path (or a native
// one), whose name may hold the wildcards "*" and "?" matched without
// regard to case. Folders and hidden files do not count. Never fails: a bad
// drive, a missing folder or an unreadable one answers false.
bool ExisteFichier(const QString& chemin);
