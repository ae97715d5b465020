#pragma once
#include "FichierTelecommande.h"

#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class EcrivainFond;
class RapportLien;

// The player's link to the instructor's console: the remote-control file
// (see FichierTelecommande) written at each entry shown, tested at start-up
// and deleted when the player quits at once.
//
// Contract: nothing here waits on the disk, the lookup of the file's folder
// included (a folder on a share that is slow, or held by a player that
// still finishes its writes): the native path is found on the background
// writer by the first piece of work that needs it. Writes, the test and the
// deletion go to a background writer in the order they are asked; only the
// newest position still waiting is written, whole, by a rename, so the
// console reads the old position or the new one, never a mix, and never an
// older one after a newer one. The link is on until a test fails (or it is
// turned off); while it is off, or without a path, nothing is written.
// The deletion always runs.
//
// Why a test or a write failed, or that one succeeded, comes back to the
// interface thread through rapport(), which keeps the reason for the
// console (RapportLien); the writer's thread never touches the settings.
class LienConsole {
public:
    LienConsole();
    explicit LienConsole(EcrivainFond& ecrivain);
    ~LienConsole();
    LienConsole(const LienConsole&) = delete;
    LienConsole& operator=(const LienConsole&) = delete;

    // The remote-control file (Windows form or native; relative: in the
    // program folder). Empty: no link. Returns at once: the native path is
    // found once, on the writer's thread, on the drive map as it is now;
    // the writes touch nothing else.
    void definirChemin(const QString& chemin);
    const QString& chemin() const { return m_chemin; }
    bool actif() const { return m_actif->load(); }
    void definirActif(bool actif) { m_actif->store(actif); }

    // Writes "Hello" and reads it back; when that fails the link goes off,
    // for the writes asked after the test as well.
    void tester();
    void ecrire(const FichierTelecommande::Position& position);
    void effacer();
    // Waits until what was asked is on disk, at most `ms` ms (-1: no limit).
    bool attendre(int ms = -1);
    // Leaves what is still asked to the program's end: it goes on behind
    // the windows, and the program waits for it only once no window is left
    // (TravauxOrphelins), at most `ms` ms from this call, the writer's own
    // end included (EcrivainFond::bornerFin): what is not done by then is
    // given up. `derniere`, when given, is the end's own file work (the
    // session's files beside this one): done on the same writer after the
    // rest, within the same bound. Returns at once.
    void finirDerriere(int ms, std::function<void()> derniere = {});
    // The outcomes of the tests and writes, on the interface thread.
    RapportLien& rapport() const { return *m_rapport; }

private:
    // The file named by definirChemin, whose native path the writer finds.
    class Cible;
    QString cle() const;

    EcrivainFond& m_ecrivain;
    QString m_chemin;
    std::shared_ptr<Cible> m_cible;
    std::shared_ptr<std::atomic<bool>> m_actif = std::make_shared<std::atomic<bool>>(true);
    // Shared with the work still waiting, which may outlive the link.
    std::shared_ptr<RapportLien> m_rapport;
};
