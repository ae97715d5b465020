#pragma once
#include <QString>
#include <QStringList>

// The folders a program makes for itself below a folder the user names
// through the XDG variables (state, cache, settings): `base`/a/b... Each
// level below `base` is created (mode 0700) or opened without following a
// link, checked to be a folder of the running user's own, and given mode
// 0700 through that opening. A link, something other than a folder, or a
// folder of another user there is refused, unchanged, with a French
// reason, and nothing is made below it. `base` itself is the user's own
// setting: it may be a link, and is made (0700) when missing. Its path is
// used again later by the callers, so no other user may be able to change
// where it leads: every folder on it from "/" (and on the paths its links
// lead to) must belong to the running user or root and be writable by no
// one else, unless it is sticky (as /tmp) and what it holds on the way is
// the user's own or root's. Otherwise the folder is refused, with a French
// reason naming the folder at fault, as ssh refuses such a home. Any thread.
namespace DossierPrive {
// The native path of `base`/`noms`..., ready; empty when it is refused or
// cannot be made, `erreur` then saying why ("le dossier … est un lien ; il
// n'est pas suivi"...).
QString preparer(const QString& base, const QStringList& noms, QString* erreur = nullptr);

// True for a plain name of one folder: not empty, not "." nor "..", no
// slash, no NUL.
bool nomSimple(const QString& nom);

// One level opened as preparer opens it: the folder `nom` (a plain name) of
// the folder open on `parent`, opened without following a link and checked
// to be the running user's own. `fd` is its descriptor (the caller closes
// it), or -1 with `refus` saying why, `chemin` naming the folder there;
// `absent` when nothing has that name. `mode`: its permission bits.
struct Ouverture {
    int fd = -1;
    unsigned mode = 0;
    bool absent = false;
    QString refus;
};
Ouverture ouvrir(int parent, const QString& nom, const QString& chemin);
}
