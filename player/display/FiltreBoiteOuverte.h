#pragma once
#include <QObject>
#include <QPointer>

class QWidget;

// While a box of the player is open (BoiteOuverte), the keyboard is the
// box's: a key pressed in the main window or a widget inside it reaches
// neither the course nor the control, and the box comes back to the front
// with the keyboard. Watches through an application event filter that must
// run before the main window's own key handling: an application's filters
// run the last installed first, so it is made after the main window
// installed its filter. Parented to the main window, which it follows by a
// guarded pointer. Interface thread only.
class FiltreBoiteOuverte : public QObject {
    Q_OBJECT
public:
    explicit FiltreBoiteOuverte(QWidget* principale);
    ~FiltreBoiteOuverte() override;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QPointer<QWidget> m_principale;
};
