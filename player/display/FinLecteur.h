#pragma once
#include "HoteSortie.h"

#include <functional>

class BandeauLecteur;
class FenetresLecteur;
class LienConsole;
class NavigationCours;
class QWidget;
struct EtatLecteur;
struct ReglagesVuzaz;

// The one way the player ends, whatever asks it (Esc, the exit dialog, the
// leaving screen, a close from outside): `terminer` lets the window go of
// the screen, waits (from the event loop, the window taking no input
// meanwhile) until the last commands to the trainee screens went or their
// time-outs passed, then the display under way is dropped, every other
// window is unloaded, the housekeeping stops, the main window closes and
// the program ends (`finProgramme`). Nothing of the program folder is
// touched here: the remote-control file's last write or deletion, then the
// removal of the session's files (FichiersDeSeance), finish behind the
// closed window, the program waiting for them only once no window is left,
// at most EcrivainFond::attenteFinMs (5 s) on a share that does not
// answer. With no command under way
// all this is done before `terminer` returns. The exit that keeps the page
// (SortieSauvegarde) sees it as its HoteSortie; the strip is given once
// built (`definirBandeau`). Interface thread only; what is given at
// construction outlives this object.
class FinLecteur : public HoteSortie {
public:
    struct Etapes {
        // As the end begins.
        std::function<void()> debut;
        // Once the last commands went: the display under way dropped.
        std::function<void()> abandon;
        // Once the other windows are unloaded, before the window closes.
        std::function<void()> arret;
    };
    FinLecteur(QWidget& fenetre, FenetresLecteur& fenetres, LienConsole& lien, const NavigationCours& cours,
               const ReglagesVuzaz& reglages, const EtatLecteur& etat, Etapes etapes);
    void definirBandeau(BandeauLecteur& bandeau) { m_bandeau = &bandeau; }

    // What ends the program once everything is closed; the program's own
    // ends the event loop. Tests put a recorder there.
    static void definirFinProgramme(std::function<void()> fin);

    void terminer();
    // From the start of `terminer`: nothing new begins while it ends.
    bool commence() const { return m_commence; }
    // Once the window is closed.
    bool fini() const { return m_fini; }
    // The window's close event: closed from outside, the player ends the one
    // way it ends; closed by the end, the taskbar comes back.
    void fermeture();

    // HoteSortie.
    QWidget* fenetre() override { return &m_fenetre; }
    frmSplash* ecranDepart() override;
    void EffaceTeleInst() override;
    void EnregistrePositions() override;
    const NavigationCours& coursOuvert() const override { return m_cours; }
    bool stagiairesAllumes() const override;

private:
    void finir();

    QWidget& m_fenetre;
    FenetresLecteur& m_fenetres;
    LienConsole& m_lien;
    const NavigationCours& m_cours;
    BandeauLecteur* m_bandeau = nullptr;
    const ReglagesVuzaz& m_reglages;
    const EtatLecteur& m_etat;
    Etapes m_etapes;
    bool m_commence = false;
    bool m_fermeParLExterieur = false;
    bool m_fini = false;
};
