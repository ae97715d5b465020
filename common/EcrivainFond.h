#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <thread>

// Writes the files a program rewrites at every step (the remote-control
// file...) on a thread of its own, so that no window waits on a disk flush.
//
// Contract: the work asked is done one piece at a time, in the order it was
// asked. A file is replaced whole (FichierTexte::ecrireLignes: a temporary
// file renamed over it), so a reader always meets the old content or the
// new, never a mix. A replacement or deletion of a file that is still
// waiting is dropped when a newer one of the same file is asked: only the
// newest content is written, after everything asked before it, so a reader
// never sees an older content come back. Used from any thread; finir() and
// the destructor from the owner's.
//
// A program's end waits for its writer a bounded time: a share that does
// not answer holds a piece of work for ever, and the program must end all
// the same (finir).
class EcrivainFond {
public:
    EcrivainFond();
    // Finishes what was asked, then stops; a writer given up (finir) is not
    // waited for: its thread ends on its own, whenever its piece under way
    // returns.
    ~EcrivainFond();
    EcrivainFond(const EcrivainFond&) = delete;
    EcrivainFond& operator=(const EcrivainFond&) = delete;

    // The longest wait for the shared writer at the program's end, once no
    // window is left.
    static constexpr int attenteFinMs = 5000;

    // The writer shared by the program's per-step files. As the application
    // object goes (before the program's statics, Qt's among them, which its
    // work uses) it is ended: finir() within attenteFinMs, or sooner when
    // an earlier bound was given (bornerFin).
    static EcrivainFond& commun();

    // Replaces the file (native path) by these lines (Windows-1252, CR LF).
    // `fait` runs on the writer's thread with the outcome and, on failure,
    // the reason as the file operation gave it (RaisonFichier).
    void ecrire(const QString& natif, const QStringList& lignes,
                std::function<void(bool ok, const QString& erreur)> fait = {});
    // Work on the file named by `cle` (a replacement, a deletion...): while
    // it waits, newer work with the same key drops it.
    void remplacer(const QString& cle, std::function<void()> action);
    // Any other work, in its turn; never dropped.
    void executer(std::function<void()> tache);
    // Waits until everything asked so far is done, at most `ms` milliseconds
    // (-1: without limit). False when the time ran out, or the writer was
    // given up.
    bool attendre(int ms = -1);
    // The program's end comes: finir() waits at most `ms` milliseconds from
    // now, or until an earlier bound given before.
    void bornerFin(int ms);
    // The end of the writer's work: waits until everything asked is done,
    // at most until the bound of the end (bornerFin; none: without limit).
    // When the bound passes first, the writer is given up: what still waits
    // is dropped, what is asked later is not done, and the piece under way
    // is left to end on its own, waited for by no one. False then.
    bool finir();

private:
    struct Tache {
        QString cle; // the file it replaces; empty: never dropped
        std::function<void()> action;
    };
    // What the writer's thread shares with this object: it outlives a
    // writer given up, for its thread still uses it.
    struct Etat;
    void ajouter(Tache tache);
    static void boucle(Etat& etat);

    std::shared_ptr<Etat> m_etat;
    std::thread m_fil;
};
