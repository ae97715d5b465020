#pragma once
#include "EtatTiming.h"
#include "HoteTiming.h"

class FenetresLecteur;
class NavigationCours;
class QLabel;
struct EtatLecteur;

// The player's timing follow-up: the values it keeps for the whole run
// (EtatTiming), the indicator PTiming and the label Label3 whose tooltip
// tells the estimated end, the chapter followed (EtatLecteur::AtAST,
// SuiviTiming), and the two timing windows (Timing, Config) loaded through
// FenetresLecteur. The follow-up dialog, the durations window and MajTiming
// see it as their HoteTiming. The controls are the window's, given once
// built (`definirControles`), before any other call. Interface thread
// only; what is given at construction outlives this object.
class TimingLecteur : public HoteTiming {
public:
    TimingLecteur(const NavigationCours& cours, EtatLecteur& etat, FenetresLecteur& fenetres);

    void definirControles(IndicateurTiming& indicateur, QLabel& label3);
    // At each display of an entry (RafraichitTiming).
    void rafraichir();
    // At each housekeeping tick: the indicator follows the time while the
    // follow-up runs (MajTiming).
    void tic();

    // HoteTiming.
    QString ataAffiche() const override;
    QString ataSuivi() const override;
    int vuesCours() const override;
    int etapeCours() const override;
    EtatTiming& etatTiming() override { return m_valeurs; }
    IndicateurTiming& indicateurTiming() override { return *m_indicateur; }
    void marquerSuiviTiming(const QString& ata, const QString& finEstimee) override;
    void arreterSuiviTiming() override;
    QIcon imageLabel3() const override;
    void ouvrirDurees() override;
    void ouvrirSuiviTiming() override;

private:
    const NavigationCours& m_cours;
    EtatLecteur& m_etat;
    FenetresLecteur& m_fenetres;
    EtatTiming m_valeurs;
    IndicateurTiming* m_indicateur = nullptr;
    QLabel* m_label3 = nullptr;
};
