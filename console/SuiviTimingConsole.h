#pragma once
#include "EtatTiming.h"
#include "HoteDurees.h"
#include "HoteSuiviTiming.h"

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <functional>
#include <optional>

class BarreEtapes;
class JaugeTiming;
class PanneauDurees;
class PanneauSuiviTiming;
class QDialog;
class QLabel;
class QWidget;
struct PositionCours;

// The console's timing follow-up: the values shared with the dialogs, the
// gauge drawn in place of the progress bar while the follow-up runs
// (AfficherSuivi), and the console's copies of the follow-up dialog
// "Configuration de suivi timing" (Config, not modal, with "Reset") and of
// the durations window "Timing Instructeur" (FrmTiming, modal), which it
// hosts: the course is the one the console follows, the durations are the
// console's own (application "Instructeur"), the timing lists lie in the
// folder of the current instructor's network database.
//
// Esc pressed in the console where no control gives it a meaning closes
// the follow-up dialog, as the dialog's close box does.
//
// It reads the window through `Fenetre` and never keeps the window's class.
// Interface thread only.
class SuiviTimingConsole : public QObject, private HoteSuiviTiming, private HoteDurees {
    Q_OBJECT
public:
    // What it uses of the console window; everything outlives it.
    struct Fenetre {
        QWidget* fenetre = nullptr;                   // the dialogs' parent
        QWidget* cadre = nullptr;                     // the frame "Vue Actuelle" (Frame1), where the gauge stands
        QLabel* image4 = nullptr;                     // the timing picture: the dialog's icon, empty while following
        QLabel* label3 = nullptr;                     // the clock: the estimated end as tooltip, red once passed
        BarreEtapes* barre = nullptr;                 // the progress bar (Picture1), where the ideal position shows
        const PositionCours* position = nullptr;      // ATA, Vues, Etape and PbMax as followed
        const bool* info = nullptr;                   // draw the ideal position (Info)
        const int* utilisateur = nullptr;             // the current instructor (Utilisateur)
        std::function<void(int)> dessinerProgression; // the plain progress bar at a step
        int decalageJauge = 0;                        // the gauge's place below its design, twips
    };

    SuiviTimingConsole(Fenetre fenetre, QObject* parent);
    ~SuiviTimingConsole() override;

    // The follow-up runs (ST); the gauge is drawn only while it does.
    bool ST = false;
    // The chapter followed, as a whole number (AtaST).
    int AtaST = 0;

    JaugeTiming& jauge() { return *m_jauge; }
    EtatTiming& etat() { return m_etat; }

    // Draws the gauge: stops the follow-up when the course is no longer of
    // the chapter followed or once the estimated end has come; else the
    // needle, the disc, the progress bar and, with Info, the ideal position.
    void AfficherSuivi();
    // Stops the follow-up: ST off, the dialog's icon back in Image4, the
    // gauge hidden, the follow-up dialog unloaded.
    void ArreterSuivi();
    // The follow-up dialog, loaded when it is not, shown not modal (or
    // brought forward with its counts refreshed).
    void AfficherConfigTiming();
    // Both dialogs closed (the console window unloads).
    void fermer();

    // The loaded dialogs and their panels; nullptr when not loaded.
    QDialog* config() const;
    QDialog* frmTiming() const;
    PanneauSuiviTiming* panneauSuivi() const;
    PanneauDurees* panneauDurees() const;

    // The folder of the timing lists for a network database path (Windows
    // form): the path without its last 11 characters ("Text" + code +
    // ".mdb"), native; empty when the path is shorter or the folder does
    // not map.
    static QString dossierListesDe(const QString& baseReseau);
    // A chapter code as a whole number, as the follow-up needs it ("26A",
    // "", "Hello" are none).
    static std::optional<int> chapitreEntier(const QString& ata);

private:
    QString ata() const override;
    int vues() const override;
    int etape() const override;
    QString applicationDurees() const override;
    QString dossierListes() const override;
    EtatTiming& etatTiming() override;
    bool demarrerSuivi() override;
    void arreterSuivi() override;
    void ouvrirDurees() override;
    void ouvrirSuivi() override;
    void reinitialiserSuivi() override;

    // The follow-up dialog loaded anew (its loading computed), not shown.
    QDialog* chargerConfig();
    // Counts refreshed and the large "OK" given the dialog's icon.
    void activerConfig();
    void montrer(QDialog* dialogue, bool modal);
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    Fenetre m_f;
    EtatTiming m_etat;
    JaugeTiming* m_jauge;
    QPixmap m_icone;
    QPointer<QDialog> m_config;
    QPointer<PanneauSuiviTiming> m_panneauSuivi;
    QPointer<QDialog> m_frmTiming;
    QPointer<PanneauDurees> m_panneauDurees;
};
