#pragma once
#include <QString>

// Removes a folder a program made for itself and everything in it, without
// ever following a symbolic link. The folder is opened once, without
// following a link, and emptied through that opening; each entry is
// reached relative to its opened folder (openat, unlinkat): a real
// subfolder is opened the same way, emptied and removed (AT_REMOVEDIR); a
// link is unlinked itself, never what it names; any other entry is
// unlinked. A subfolder replaced by a link between its check and its
// opening is not entered (the opening refuses the link): the link goes.
// Folders nested more than 256 deep are not entered (they stay, and the
// removal fails). The folder itself is refused, unchanged, when it is a
// link, not a folder, or a folder of another user, with the French reason
// DossierPrive gives. Paths are native. Any thread.
namespace SuppressionDossier {
// Removes the folder `nom` (a plain name) of the folder `parent`, which the
// caller has made or checked (DossierPrive) and which is opened as given.
// True when `nom` is gone, or was never there; false otherwise, `erreur`
// then saying why in French (the first entry that stayed, or the refusal);
// what could be removed is removed all the same.
bool supprimer(const QString& parent, const QString& nom, QString* erreur = nullptr);
}
