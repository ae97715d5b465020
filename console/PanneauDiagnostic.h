#pragma once
#include <QFrame>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
struct PositionCours;

// The console's diagnostics panel (`Frame2`): the error of the current tick,
// the last error with its time, the entry shown before and the current one,
// and the five lines of the remote-control file as last read; its "&OK"
// button (`Command3`) is the window's to connect. Hidden at first. Its
// labels keep the object names the console knows them by. A line longer
// than the panel widens it: every line stays whole.
class PanneauDiagnostic : public QFrame {
    Q_OBJECT
public:
    explicit PanneauDiagnostic(QWidget* parent = nullptr);

    // The five lines as read, and "before / current".
    void montrerLignes(const PositionCours& position, const QString& vueDavant);
    // A failure: description and number as the current error, and as the
    // last one with its time `heure` ("hh:mm:ss"); "before / current". A
    // number below zero is no system error's and is not shown.
    void montrerEchec(int numero, const QString& description, const QString& heure, const QString& vueDavant,
                      const QString& vue);

    // The panel widens (within its parent, moving left when it must) so
    // that each line shows whole.
    void elargir();

    QLabel* LabEA = nullptr;
    QLabel* LabDE = nullptr;
    QLabel* Label8 = nullptr;
    std::array<QLabel*, 6> LabInf{}; // 1 to 5
    QPushButton* Command3 = nullptr;

protected:
    void showEvent(QShowEvent* evenement) override;
};
