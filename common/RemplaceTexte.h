#pragma once
#include <QString>

// Replaces `cherche` by `remplace` in `texte`, from position `debut`
// (counted from 1; 0 or less counts as 1), at most `nombre` times (a count
// never reached, such as -1, replaces every occurrence), comparing exactly
// (mode 0) or without regard to case (mode 1). An inserted text is never
// searched again. When `debut` is above 1, the answer starts at that
// position: what lies before it is dropped.
// An empty `cherche` is a caller's error: throws std::invalid_argument.
QString RemplaceTexte(const QString& texte, const QString& cherche, const QString& remplace,
                      int debut = 1, int nombre = -1, int mode = 0);
