#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>
#include <vector>

struct stat;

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
// other user (see modification), unless it is sticky (as /tmp) and what it
// holds on the way is the user's own or root's. Otherwise the folder is
// refused, with a French reason naming the folder at fault and the command
// that mends it, as ssh refuses such a home. Any thread.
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

// Whether a user other than the running one and root may change the folder
// `chemin`, open on `fd` (O_PATH is enough), `etat` its fstat: through the
// others' write bit; through the group's, when its group holds such a user
// (see membres: a group of the user alone is the user's own); through its
// access list (POSIX ACL), an entry granting writing, within its mask, to
// such a user or to a group holding one. `raison` then says so in French
// with the command that mends it ("le dossier … peut être modifié par
// d'autres utilisateurs (pour l'en empêcher : chmod go-w …)"); an access
// list that cannot be read counts as open to others, `raison` saying why.
struct Modification {
    bool parAutrui = false;
    QString raison;
};
Modification modification(int fd, const struct stat& etat, const QString& chemin);

// The users of the group `groupe`: its listed members (a name no user has
// counts as uid -1) and the users whose primary group it is. By default the
// system's databases (NSS) answer; a test installs its own answer, an empty
// function puts the system's back. Any thread (the system's enumeration of
// users is taken one caller at a time).
using MembresGroupe = std::function<std::vector<uid_t>(gid_t groupe)>;
std::vector<uid_t> membresSysteme(gid_t groupe);
void fixerMembresGroupe(MembresGroupe membres);
}
