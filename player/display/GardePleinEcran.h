#pragma once
#include <QObject>
#include <QPointer>

class QScreen;
class QWidget;

// Keeps the player's window on the projector, full screen, while a course
// runs, whatever the window manager or the monitors do:
// - a player's window iconified from outside (a window manager that offers
//   "minimise" on a box and iconifies its whole group, a key of the
//   desktop) is shown again at once: the main window full screen on the
//   projector's monitor, another window of the player as it was; the
//   player never minimises itself, so no iconify is the trainer's own;
// - when a monitor comes and it is the projector's (EcranProjection), the
//   main window goes back to it full screen; when a monitor goes, the
//   window covers the whole of the monitor the desktop gave it;
// - the keyboard the desktop gives the main window while a box of the
//   player is open (BoiteOuverte) goes on to the box.
// Nothing is done before garder() nor after relacher(), nor while the main
// window is hidden (the leaving screen). Works on the window's thread; each
// correction is queued, never made inside the event that told of it.
class GardePleinEcran : public QObject {
    Q_OBJECT
public:
    explicit GardePleinEcran(QWidget* principale);
    ~GardePleinEcran() override;

    // From now on the window is kept (the course runs).
    void garder();
    // From now on nothing is kept (the player ends).
    void relacher();
    bool garde() const { return m_garde; }
    // How many times a window was shown again or sent back to the projector.
    int corrections() const { return m_corrections; }

Q_SIGNALS:
    // A window was shown again, or the main one sent back to the projector.
    void corrige();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // Shows the main window full screen on the projector's monitor.
    void replacer();
    void reafficher(QWidget* fenetre);
    void moniteurAjoute(QScreen* ecran);

    QPointer<QWidget> m_principale;
    bool m_garde = false;
    int m_corrections = 0;
};
