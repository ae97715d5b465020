#pragma once
#include <QDialog>
#include <QPoint>
#include <QRect>
#include <optional>

class HoteFenetres;

// A window of the player beside its main window (seen through HoteFenetres). It is loaded by creating
// it (FenetresLecteur::charger) and unloaded by closing it, which destroys it.
// Windows that stop the main window's housekeeping timer Timer1 do so at
// load; those that start it again do so at unload. Unloading gives the
// keyboard focus back to the main window's off-screen box Text2. Unloading
// twice changes nothing the second time.
// The windows are transients of the main window and offer no minimise nor
// maximise: minimising one would take the full-screen player along with it.
// They open on the monitor the player is on (MoniteurLecteur): a window that
// did not place itself is centred there at its first showing, and shown
// again where it stood when it was hidden, its frame included. When the
// player goes to another monitor (the projector unplugged or plugged back),
// a window shown goes along, at its place from the monitor's corner, whole
// on the new monitor; a hidden one is shown there again. Each is at
// least as wide as its whole title needs (LargeurTitre).
class FenetreLecteur : public QDialog {
    Q_OBJECT
public:
    // The frame of a window with a title: its caption and, unless removed,
    // its close button, and nothing the window manager would add by itself.
    static constexpr Qt::WindowFlags cadreDialogue = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                     | Qt::WindowCloseButtonHint;

    FenetreLecteur(HoteFenetres& principale, const QString& nom, bool arreteTimer1, bool relanceTimer1);
    // False once the window is unloaded (it is then on its way out).
    bool chargee() const { return !m_dechargee; }

protected:
    void showEvent(QShowEvent* evenement) override;
    void hideEvent(QHideEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    // Esc unloads the window, as closing it does.
    void reject() override;
    // What the window does when it is unloaded, before Timer1 starts again.
    virtual void dechargement() {}

    HoteFenetres& m_principale;

private:
    bool m_relanceTimer1;
    bool m_dechargee = false;
    // Where the window stood, frame included, from the corner of the
    // player's monitor, when it was last hidden.
    std::optional<QPoint> m_place;
    // The player's monitor the window was last placed on.
    QRect m_moniteur;
    bool m_suit = false;
    // Goes along with the player onto the monitor it is now on.
    void suivrePrincipale();
};
