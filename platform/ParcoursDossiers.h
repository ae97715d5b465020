#pragma once
#include <QString>
#include <functional>
#include <sys/stat.h>

// Reaches a folder by its absolute path the way no other user can turn
// aside: from "/", one level at a time, each opened (O_PATH, O_NOFOLLOW)
// from the one above it, so that what is used at the end is the folder
// that was walked, whatever is renamed or swapped on the way meanwhile. A
// symbolic link met on the way is followed only when it belongs to the
// running user or to root, or lies in a folder whose entries no one else
// can change (as the rule given says): a link planted by another user in
// a folder that user can write is refused. ".." goes back up what was
// really walked. Any thread.
namespace ParcoursDossiers {

// How a walk takes each folder it reaches ("/" included).
struct Regle {
    // Checks the folder open (O_PATH) on `fd`, named `chemin`: empty to go
    // on, else why it is refused. Sets `*liensSurs` when no one but the
    // running user or root can change its entries, so that any link in it
    // may be followed. Unset: every folder may be used, and its links are
    // trusted when the folder belongs to the user or root and neither its
    // group nor others may write it.
    std::function<QString(int fd, const QString& chemin, bool* liensSurs)> dossier;
    // Folders missing on the way are made (0700) rather than reported.
    bool creer = false;
};

// What a walk came to.
struct Issue {
    // The folder reached, open with O_PATH (the caller closes it), or -1.
    int fd = -1;
    // When refused: the errno of the call that failed, or 0 when the rule
    // refused (a folder checked, a link not followed).
    int code = 0;
    // When refused: why, in French, naming the folder or link at fault
    // and, when it is not the one wanted, `voulu`.
    QString refus;
};

// Walks to `chemin` (absolute; "." and ".." taken as they come) under
// `regle`. `voulu`: the folder the caller is after, for the reasons.
Issue ouvrir(const QString& chemin, const Regle& regle, const QString& voulu);

// The default rule's test: a folder (open on `fd`, `etat` its fstat) whose
// entries no one but the running user or root can change, other users
// judged as the private folders judge them (DossierPrive::modification: a
// group of the user alone is the user's own).
bool seulsNousModifions(int fd, const struct stat& etat, const QString& chemin);

// The folder `dossierNatif` (an absolute or relative native path)
// reached as above under the default rule and opened for reading
// (O_RDONLY | O_DIRECTORY), for openat(), renameat() and unlinkat() on its
// names. -1 when refused, `*code` then the errno (ELOOP for a link not
// followed) and `*refus` a French reason when it was the rule's (empty
// otherwise).
int ouvrirLecture(const QString& dossierNatif, int* code, QString* refus);
// The same for the folder of the file `natif`, whose last name `nom`
// receives; EISDIR for a path ending in "." or "..".
int ouvrirDossierDe(const QString& natif, QString* nom, int* code, QString* refus);
}
