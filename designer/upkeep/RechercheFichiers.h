#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// The walk of the file search: counts the files that match a pattern in a
// folder and in every folder below it, and adds up their sizes in Ko. With
// `effacerReprises` it also deletes every resume file named exactly
// "Last.txt" it meets (other spellings are counted, never deleted).
//
// Order: a folder's subfolders first, from the last to the first by name,
// each walked whole before the next; then the folder's own files by name.
// Hidden files and links to folders are passed over, so the walk always
// ends. Paths in and out are in Windows form; a found file is its folder,
// "\" and its name (no second "\" after a drive's root).
class RechercheFichiers {
public:
    struct Etat {
        QStringList trouves;
        double ko = 0;
    };
    enum class Fin {
        Complete,
        // `capacite` files were found already: the walk stopped.
        ListePleine,
        // A folder could not be read or a resume file could not be deleted;
        // `erreur` says which and why.
        Echec,
        // `chaqueDossier` asked to stop (the window went away).
        Interrompue,
    };
    struct Bilan {
        Fin fin = Fin::Complete;
        QString erreur;
    };

    // `chaqueDossier` runs as each folder is entered and answers false to
    // stop; `chaqueFichier` after each file counted, with the counts so far.
    // `natif` is the start folder's native path when the caller mapped it
    // already; with it the walk reads only the file system, so it may run on
    // a worker thread.
    static Bilan parcourir(const QString& dossier, const QString& motif, bool effacerReprises, Etat& etat,
                           const std::function<bool()>& chaqueDossier,
                           const std::function<void(const Etat&)>& chaqueFichier, qsizetype capacite = 1000000,
                           const QString& natif = QString());

    // The name of the resume file that a history clearing deletes.
    static const QString nomReprise;
};
