#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps the press that brings the player back from acting. Once the
// keyboard left the main window for a window that is not the player's (the
// console, a document, another program), the first mouse press on the main
// window only makes it active again: it moves nothing, opens nothing. It
// counts as that press when the window is not active as it comes, or when
// the window became active only a moment before (delaiActivationMs: a window
// manager that activates a window on a click hands the activation over just
// before the press). Its release and the double click that may follow it
// are held as well; the next press acts as usual. A key typed in the window
// once it is active again, or a press after that moment, shows that the
// window holds the keyboard: that press acts.
//
// Watches through an application event filter, on the window's thread. The
// window is followed by a guarded pointer and only ever used as a QWidget:
// nothing is done once it is gone, and nothing of it is needed while it is
// being destroyed. Parent it to the window (or destroy it first).
class AppuiActivant : public QObject {
    Q_OBJECT
public:
    explicit AppuiActivant(QWidget* principale);
    ~AppuiActivant() override;

    // How long after the window became active a press still counts as the
    // one that activated it; a test may change it for the whole process.
    static int& delaiActivationMs();
    // How long the keyboard must have been away for the press that brings
    // the window back to count as such: a shorter absence is the player's
    // own shuffle (a box closed, the keyboard taken back), never a trainer
    // who worked in another window. A test may change it for the process.
    static int& absenceMinMs();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // A widget of the main window (not one of the player's other windows).
    bool dansPrincipale(QObject* objet) const;
    // The window is the main window or one of the player's own windows.
    bool duLecteur(const QWidget* fenetre) const;
    // Whether a press that comes now only activates the window.
    bool appuiActivant() const;

    QPointer<QWidget> m_principale;
    // The keyboard left for another program's window: the press that
    // comes back has not been seen yet.
    bool m_arme = false;
    // Since the window became active again while armed.
    QElapsedTimer m_activee;
    // Since the keyboard left the window.
    QElapsedTimer m_parti;
    // The release, and the double click, of a press held.
    bool m_suiteRetenue = false;
};
