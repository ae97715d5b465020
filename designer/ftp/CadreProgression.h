#pragma once
#include <QFrame>

class BarreTransfert;
class QLabel;
class QPushButton;

// The progress frame of the folder transfers ("Frame1"): the title
// "Déplacement des fichiers", the line of counts and speed ("Label2"), the
// bar ("Pprog") and "Annuler" ("Command5"), which asks the running
// transfer to stop before its next file. Hidden between transfers; the
// transfers show it, place it and hide it.
class CadreProgression : public QFrame {
    Q_OBJECT
public:
    explicit CadreProgression(QWidget* parent = nullptr);

    // Empty bar and empty line, until the first file is done.
    void EffaceProgression();
    // After each file: `fait` of `total` files, `octets` moved so far,
    // `ecoule` the time since the start in days. The line keeps what it
    // showed while no time has passed.
    void AfficheProgression(double fait, int total, double octets, double ecoule);

Q_SIGNALS:
    // "Annuler" was clicked.
    void annulation();

private:
    QLabel* m_label2 = nullptr;
    BarreTransfert* m_pprog = nullptr;
};
