#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct timespec;

// Replaces a file by its name in its folder, the one way every writer of a
// whole file does it (the text files, the views, the copies). The folder is
// reached from "/" through descriptors (ParcoursDossiers): a link on its
// path is followed only when it belongs to the running user or root or
// lies in a folder no one else can change, so that a folder swapped for a
// link by another user who can write its parent never leads the writing
// elsewhere; a folder others may write stays usable (writing there is the
// job). Every step below then goes through that opening: the temporary is
// made, renamed and removed by its name in it (openat, renameat,
// unlinkat). The new content is written into a temporary file
// beside the name (".~tavelinx-<13 base-36 digits>.tmp", created anew,
// never opened through a link, readable by its owner only while it is
// written, locked by its writer until it has taken the name), given the
// replaced file's owner, group and mode (AttributsFichier) once the content
// is in, flushed to the disk, then renamed over the name, and the folder
// flushed in turn. So:
// - a name that is a symbolic link is itself replaced by an ordinary file:
//   what the link names is never opened, written, nor asked its owner or
//   mode (the new file takes the mode the process's mask leaves, as a new
//   file does);
// - a name that is a folder, a named pipe, a device or a socket is refused,
//   unopened, and so is an ordinary file whose owner may not write it
//   (whoever runs the program, the superuser included) or that the running
//   user may not write (another user's file in a folder of this one);
// - on any failure the previous file, or link, stays as it was and no
//   temporary file is left;
// - the temporaries that replacements cut short left in the folder are
//   removed, and nothing else: ordinary files of this user's own under the
//   temporaries' exact name form, untouched for `ageRestesSecondes` and
//   locked by no writer (a replacement under way in this process or
//   another keeps its temporary however old its date looks).
// - a file system without locks (ENOLCK, EOPNOTSUPP) still has its files
//   replaced, their temporaries then unlocked and left alone by the
//   clean-up until they are old.
// The writes, the flushes, the locks and the rename go through
// AppelsFichiers. Paths are native. Safe on any thread.
namespace RemplacementFichier {

// Fills the temporary file open on `fd`: 0, or the errno of the failure.
using Remplir = std::function<int(int fd)>;

// What became of a replacement.
struct Resultat {
    // 0 once the new file has taken the name; else the errno of the step
    // that failed (EISDIR a folder, ENXIO another kind of file, EACCES a
    // file that may not be written, ELOOP a link on the folder's path that
    // is not followed).
    int code = 0;
    // Empty on success; else why, as a file operation says it: the
    // system's message for `code`, or a French sentence for a name that is
    // not an ordinary file ("ce n'est pas un fichier ordinaire") and for a
    // file that may not be written ("Fichier en lecture seule : <path>"),
    // which RaisonFichier::enFrancais turns into the user's words, or the
    // French reason a link on the way was not followed ("le lien … appartient
    // à un autre utilisateur ; le dossier … n'est pas utilisé").
    QString erreur;
    explicit operator bool() const { return code == 0; }
};

// How long a temporary left in a folder lies untouched before a
// replacement there takes it for a leftover.
inline constexpr int ageRestesSecondes = 3600;

// What the new file takes besides its content.
struct Options {
    // Its permission bits (a copy gives its source's); unset: the replaced
    // file's own, or those a new file takes under the process's mask.
    std::optional<unsigned> mode;
    // Its access and modification times (two, as futimens takes them,
    // living until the call returns); null: those of its writing.
    const struct timespec* temps = nullptr;
    // The folder's leftovers cleaned first; a series of copies into one
    // folder cleans it once, before (effacerRestes).
    bool effacerRestes = true;
};

Resultat remplacer(const QString& natif, const Remplir& remplir, const Options& options = Options{});
// The same with these bytes, every one of them written.
Resultat remplacerOctets(const QString& natif, const QByteArray& octets);
// The same for the file `nom` (a plain name) of the folder open on the
// descriptor `dossier`, reached through that opening only; the reasons
// name the file by `nom`.
Resultat remplacerDans(int dossier, const QString& nom, const QByteArray& octets);

// Removes the file, or the link, `natif` by its name in its folder,
// reached as a replacement reaches it (ENOENT when nothing has that name).
Resultat effacer(const QString& natif);

// Removes the leftovers of replacements cut short from the folder
// `dossierNatif`, reached as above, by the rule above: their paths.
QStringList effacerRestes(const QString& dossierNatif);

// The reason given for a name that is not an ordinary file.
QString pasUnFichierOrdinaire();

}
