#pragma once
#include <QObject>

class QAbstractButton;

// Makes a button's mnemonic (Alt and its underlined letter) click it at
// once. Left to itself, a button shows itself pressed for 100 ms before it
// clicks and ignores its mnemonic meanwhile, so that keys typed right after
// the mnemonic land before the click and a second mnemonic is lost. Clicked
// at once, the click's work comes between the keys in the order they were
// typed, however long that work takes. Owned by the button; an ambiguous
// mnemonic is left to the button.
class RaccourciImmediat : public QObject {
public:
    explicit RaccourciImmediat(QAbstractButton* bouton);

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    QAbstractButton* m_bouton;
};
