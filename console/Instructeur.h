#pragma once
#include "AffichageSuivi.h"
#include "ControlesInstructeur.h"
#include "DispositionInstructeur.h"
#include "EtatConsole.h"
#include "QuestionSite.h"
#include "UtilisateursInstructeur.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class CommandesConsole;
class SuiviTimingConsole;
class ImageProchaineVue;
class ModeManuel;
class CadreNote;
class VerificationBase;
class PanneauTexte;
class RechercheTexte;
class SuiviTelecommande;
class InstanceUnique;

// The instructor's console: one window beside the player that follows the
// running course, shows the instructor text of the current view from the
// current user's text database, the next view and the timing.
//
// Form_Load is the start-up: it ends at once when another console runs,
// reads the settings, opens the current user's database, lays the window out
// for the screen, makes the stored user current and starts the follow-up
// timer. "&Quitter" stores the display settings of the run (font step,
// margin, ideal-position option, window place) and closes; any other close
// stores none. Closing ends the program (programmeTermine).
//
// The console never takes the keyboard from the player: it is shown without
// being activated, and nothing in it activates or raises its window on a
// timer. The trainer's own clicks and keys work as in any window.
//
// Its controls are its own: the tests find them by object name; what it
// knows comes out through the read-only accessors and the models beside it.
class Instructeur : public QMainWindow, private ControlesInstructeur, private EtatConsole {
    Q_OBJECT
public:
    explicit Instructeur(QWidget* parent = nullptr);
    ~Instructeur() override;

    // ---- Start-up, exit and the "&Fichiers" commands ----
    void Form_Load();
    // True when the start-up found another console running, or once the
    // window was unloaded.
    bool termine() const { return m_termine; }
    void Mquitter_Click();
    void Minst_Click();
    void Mc_Click();
    void Mabout_Click();
    void Mreset_Click();
    void MAIDE_Click();

    // ---- Window, colours and margins ----
    // Lays the window out to cover `zone` (pixels; by default the work
    // area of its screen).
    void DisposerFenetre(QRect zone = QRect());
    void AppliquerCouleurFond();
    void ActualiserAffichage() { m_utilisateurs->ActualiserAffichage(); }
    void AppliquerMarge();
    void McouleurF_Click();
    void McouleurB_Click();
    void MargePlus_Click();
    void MargeMoins_Click();
    // A key pressed in the margin strip, by its virtual-key code.
    void TMarge_KeyDown(int codeTouche);
    void Minfo_Click();
    void Image3_Click();
    void Image4_Click();
    void Label4_Click();
    void Command3_Click();
    QColor couleurFond() const;
    void setCouleurFond(const QColor& couleur);
    // The layout in twips as the window last applied it.
    const DispositionInstructeur& disposition() const { return m_dispo; }

    // ---- Following the running course (AffichageSuivi) ----
    void Timer1_Timer() { m_affichage->Timer1_Timer(); }
    void Timer2_Timer() { m_affichage->Timer2_Timer(); }
    void remplirBoites() { m_affichage->remplirBoites(); }
    void Text1_Click() { m_affichage->Text1_Click(); }
    void prendreFocus() { m_affichage->prendreFocus(); }

    // ---- The database check, its update and the timing dialog ----
    void VerifierBase();
    void MMAJ_Click();
    // The timing follow-up dialog, not modal.
    void AfficherConfigTiming();

    // The downloaded picture of the next view (a private temporary file,
    // deleted when the console closes).
    static QString fichierTMPI();

    // ---- What the console knows, for its tests and its own parts ----
    // The run's settings: current user (0: none), margin in twips, colour
    // of the progress bar, views folder, ideal-position option, player's
    // program name and web site as last read.
    int utilisateur() const { return Utilisateur; }
    int marge() const { return Marge; }
    QColor couleurBarre() const { return CB; }
    QString cheminVue() const { return Cheminvue; }
    bool info() const { return Info; }
    QString appNom() const { return sAppNom; }
    QString site() const { return sSite; }
    // MMAJ's own enabled state (Qt reports a hidden entry as disabled).
    bool miseAJourPermise() const { return MMAJActif; }
    // The following of the course (the tick, the position, the manual mode
    // flag), the manual mode's course, the instructor-text panel, the next
    // view's picture, the view's text read off the window's thread, the
    // notes, the database check and the timing follow-up.
    SuiviTelecommande* suivi() const { return m_affichage->suivi(); }
    ModeManuel* modeManuel() const { return m_affichage->modeManuel(); }
    PanneauTexte* panneau() const { return m_affichage->panneau(); }
    ImageProchaineVue* imageSuivante() const { return m_affichage->imageSuivante(); }
    RechercheTexte* texteVue() const { return m_affichage->texteVue(); }
    CadreNote* notes() const { return m_notes.get(); }
    VerificationBase* verification() const { return m_verification.get(); }
    SuiviTimingConsole* timing() const { return m_timing; }

Q_SIGNALS:
    // The window was unloaded: the program ends.
    void programmeTermine();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // What a tick, a new view and a manual step show.
    AffichageSuivi* m_affichage = nullptr;
    // The users and their databases.
    UtilisateursInstructeur* m_utilisateurs = nullptr;
    std::unique_ptr<CadreNote> m_notes;
    std::unique_ptr<VerificationBase> m_verification;
    SuiviTimingConsole* m_timing = nullptr;
    // The command keys, the font buttons and the small controls.
    CommandesConsole* m_commandes = nullptr;

    // The console's other windows, closed with it.
    QPointer<QWidget> FenChemVues;
    QPointer<QWidget> FenMAJ;

    void Form_Unload();
    void changerMarge(int ecart);
    // The notes pad over the next-view frame, bound to this window.
    void construireNotes();

    QuestionSite m_questionSite;

    DispositionInstructeur m_dispo;
    // The places as built, which each layout starts from.
    DispositionInstructeur m_dispoDessin;
    bool m_disposee = false;
    // Lays the controls out in a background of `fond` pixels.
    void disposerPour(QSize fond);
    std::unique_ptr<InstanceUnique> m_instance;
    bool m_termine = false;
};
