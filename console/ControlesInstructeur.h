#pragma once
#include <array>

class BarreEtapes;
class ControleDonnees;
class ListeFichiers;
class PanneauDiagnostic;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QWidget;

// The console window's controls and menu entries, each under the name the
// console knows it by (its objectName too; the arrays' items are named
// "PM(0)", "Util(3)"). ConstructionInstructeur makes and places them; the
// window owns them through Qt's parent tree and keeps these pointers to
// itself (the tests find a control by its object name).
struct ControlesInstructeur {
    // How long a busy text database is waited for.
    static constexpr int AttenteBaseMs = 200;

    QWidget* Fond = nullptr; // the window's client area
    BarreEtapes* Picture1 = nullptr;
    QLabel* LabErr = nullptr;
    QLineEdit* TMarge = nullptr;
    QTextEdit* Text1 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* AtaL = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabNumPage = nullptr;
    std::array<QLabel*, 2> PM{};
    QLabel* Lman = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* LabFin = nullptr;
    QLabel* Iweb = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    QPushButton* Command4 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLineEdit* Text3 = nullptr;
    PanneauDiagnostic* Frame2 = nullptr; // with its labels and "&OK"
    ControleDonnees* Data1 = nullptr;
    ListeFichiers* File1 = nullptr;

    QMenu* Mfich = nullptr;
    QAction* MbdLoc = nullptr;
    QAction* MbdRes = nullptr;
    QAction* MBdCh = nullptr;
    QAction* NVERIFBASE = nullptr;
    QAction* MMAJ = nullptr;
    QAction* Minst = nullptr;
    QAction* Mc = nullptr;
    QAction* Mmanuel = nullptr;
    QMenu* Mcouleur = nullptr;
    QAction* McouleurF = nullptr;
    QAction* McouleurB = nullptr;
    QMenu* Mmarge = nullptr;
    QAction* MargePlus = nullptr;
    QAction* MargeMoins = nullptr;
    QAction* Minfo = nullptr;
    QAction* Mabout = nullptr;
    QAction* MAIDE = nullptr;
    QAction* Mreset = nullptr;
    QMenu* Mnotes = nullptr;
    QAction* MnoteInser = nullptr;
    QAction* MnotesVoir = nullptr;
    QAction* MnotesEffac = nullptr;
    QMenu* Mutil = nullptr;
    std::array<QAction*, 11> Util{}; // 1 to 10
    QMenu* MenuPresent = nullptr;
    QAction* Mconfigauto = nullptr;
    QAction* UtilConfig = nullptr;
    QAction* Mquitter = nullptr;
};
