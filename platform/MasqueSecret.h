#pragma once
#include <QString>

// Takes a password out of a text that is shown or logged (a server's
// answer may quote what it was sent). The password is masked where it
// stands as a whole value: not where its characters are only part of a
// longer word, number or path ("21" in "C:\Tavelinx\21\V0101" or "V210"
// stays), so that a short password never blanks out unrelated text.
namespace MasqueSecret {
// `texte` with each whole occurrence of `secret` replaced by "***"; the
// text unchanged when the secret is empty.
QString masquer(const QString& texte, const QString& secret);
}
