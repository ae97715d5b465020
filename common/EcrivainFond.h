#pragma once
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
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
// never sees an older content come back. Used from any thread.
class EcrivainFond {
public:
    EcrivainFond();
    // Finishes what was asked, then stops.
    ~EcrivainFond();
    EcrivainFond(const EcrivainFond&) = delete;
    EcrivainFond& operator=(const EcrivainFond&) = delete;

    // The writer shared by the program's per-step files; what it still has
    // to do is done as the application object goes.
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
    // (-1: without limit). False when the time ran out.
    bool attendre(int ms = -1);

private:
    struct Tache {
        QString cle; // the file it replaces; empty: never dropped
        std::function<void()> action;
    };
    void ajouter(Tache tache);
    void boucle();

    std::mutex m_verrou;
    std::condition_variable m_reveil;
    std::condition_variable m_vide;
    std::deque<Tache> m_file;
    bool m_occupe = false;
    bool m_fin = false;
    std::thread m_fil;
};
