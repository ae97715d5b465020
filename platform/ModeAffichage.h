#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The display's mode: its colour depth, and a change of its resolution for
// the session. The programs use the current one; tests install a double.
// Nothing here ever restarts the machine.
class ModeAffichage {
public:
    enum class Resultat {
        Change,                // the display now runs in that mode
        RedemarrageNecessaire, // the mode would only take effect after a restart
        Refuse,                // the display (or its card) does not accept the mode
    };
    virtual ~ModeAffichage() = default;
    // Bits per pixel of the display.
    virtual int profondeur() = 0;
    // Switches the display to that resolution and depth for this session;
    // the caller's thread never waits for it. `fin` gets the outcome once, on
    // the caller's thread: later from its event loop (a double may answer at
    // once).
    virtual void changer(int largeur, int hauteur, int bits, std::function<void(Resultat)> fin) = 0;

    static ModeAffichage& courant();
    // The caller keeps ownership; nullptr goes back to the real display.
    static void installer(ModeAffichage* mode);
};

// The real display: through XRandR (the `xrandr` program, started without a
// shell) when the program runs on an X display that has it. Anywhere else
// (Wayland, offscreen, no xrandr) every change is refused. The colour depth
// cannot change while X runs: a change asking for another depth is refused.
// The X server tells every program of the new size itself. xrandr runs as a
// child process watched by the event loop; one that has not ended after
// delaiMs is killed and the change refused.
class ModeAffichageXRandR : public ModeAffichage {
public:
    int profondeur() override;
    void changer(int largeur, int hauteur, int bits, std::function<void(Resultat)> fin) override;
    static constexpr int delaiMs = 10000;
    // The output to change and whether it offers the mode, from what
    // `xrandr --query` printed: the primary connected output, else the first
    // connected one; empty when none offers the mode.
    static QString sortiePourMode(const QString& sortieXrandr, int largeur, int hauteur);

protected:
    // Whether the program runs on an X display, where xrandr applies.
    virtual bool surX11() const;

private:
    // Runs xrandr (`programme`, empty when there is none) with its
    // arguments; `fin` gets what it printed, or no value when it could not
    // run, failed or took longer than delaiMs.
    static void xrandr(const QString& programme, const QStringList& arguments, std::function<void(std::optional<QString>)> fin);
};
