#pragma once
#include "VarianteTiming.h"

#include <QIcon>
#include <QWidget>
#include <array>

class DureesCours;
class HoteSuiviTiming;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QGroupBox;

// The controls and rules of the timing follow-up dialog "Configuration de
// suivi timing" (the window Config): from the stored duration of the
// course's chapter and the time said to be left, it computes the time per
// view and the estimated end into the host's EtatTiming, and starts or
// stops the follow-up through the host. The program's window shell holds
// it, calls charger() once, and activer() at each showing; "OK" hides the
// shell, "Pas de suivi" and "Durées" close it. The console's copy adds
// "Reset" (Command4), which hands over to the host's reinitialiserSuivi().
class PanneauSuiviTiming : public QWidget {
    Q_OBJECT
public:
    explicit PanneauSuiviTiming(HoteSuiviTiming& hote, QWidget* parent = nullptr,
                                VarianteTiming variante = VarianteTiming::Lecteur);
    ~PanneauSuiviTiming() override;

    // The size of the dialog, twips.
    static constexpr int largeur = 6690;
    static constexpr int hauteur = 5340;

    // Loading: counts, the stored duration of the chapter ("??" when none),
    // which runs the duration change (computed and stored again), the
    // duration box locked, the split into half days and extra hours.
    void charger();
    // The four counts refilled from the host.
    void rafraichirCompteurs();
    // The remaining time per view and the estimated end from TR.
    void CalculerRestant();
    // The picture of the large "OK".
    void definirImageOK(const QIcon& image);

    // Controls, named as the dialog names them.
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* Text4 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 9> Option1{};
    QLineEdit* Text3 = nullptr;
    QLabel* LabTheo = nullptr;
    QRadioButton* Option4 = nullptr;
    QLabel* LabRestant = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* OK = nullptr;
    QLineEdit* Text2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    // "Reset", in the console's copy only (else nullptr).
    QPushButton* Command4 = nullptr;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void OK_Click();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void Text4_Change();
    void Text3_Change();
    void Option1_Click();
    void choixTemps();
    void CalculerTheorique();
    void RepartirDuree();
    void restantDepuisCadre();
    int demiJournees() const;
    int vuesRestantes() const;
    void couleurs(bool theoBleu, bool restantBleu);

    HoteSuiviTiming& m_hote;
    VarianteTiming m_variante;
};
