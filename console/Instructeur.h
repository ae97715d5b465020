#pragma once
#include "ControlesInstructeur.h"
#include "DispositionInstructeur.h"
#include "QuestionSite.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

class BarreEtapes;
class CommandesConsole;
class SuiviTimingConsole;
class ImageProchaineVue;
class ModeManuel;
class CadreNote;
class VerificationBase;
class ControleDonnees;
class PanneauDiagnostic;
class PanneauTexte;
class RechercheTexte;
class Sablier;
class SuiviTelecommande;
class InstanceUnique;
class ListeFichiers;
class QAction;
class QImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;

// What made a start-up step or a command fail: the number the console
// branches on (340: no such user entry, 53: a file or folder not found,
// else the text database's number) and the description shown.
struct EchecInstructeur {
    int numero = 0;
    QString description;
};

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
class Instructeur : public QMainWindow, private ControlesInstructeur {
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
    void ActualiserAffichage();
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
    void Command4_Click();
    QColor couleurFond() const;
    void setCouleurFond(const QColor& couleur);
    // The layout in twips as the window last applied it.
    const DispositionInstructeur& disposition() const { return m_dispo; }

    // ---- Users and their text databases ----
    void ChargerUtilisateurs();
    // Makes user `index` (1 to 10) current; false, with nothing done, when
    // the index names no user entry.
    bool Util_Click(int index);
    void Mutil_Click();
    void UtilConfig_Click();
    // One user per "Text*.mdb" of the console's folder. A failure that it
    // does not tell itself comes back (the console's folder missing).
    std::optional<EchecInstructeur> ConfigurerUtilisateurs();
    void Mconfigauto_Click();
    void OublierBase();
    void OuvrirBaseLocale();
    void OuvrirBaseReseau();
    void Mfich_Click();
    // The caption of user entry n; empty when n names no entry.
    QString nomUtilisateur(int n) const;
    // The box of a failure, by its number.
    void signalerEchec(const EchecInstructeur& echec);

    // ---- Instructor text ----
    // The text panel at the margin when it holds a text, else off the window.
    void PlacerTexte();
    // The progress bar at step `etape` on the scale PbMax.
    void DessinerProgression(int etape);

    // ---- Following the running course ----
    // The follow-up tick (SuiviTelecommande::tic): what it reads shows on
    // the diagnostics panel and the progress bar; a new entry shows the new
    // view: the next view's picture and name, the ATA code and page, and the
    // view's instructor text. Failures are told on the diagnostics panel and
    // decide what the trainer sees: "Lancez le programme Vuzaz..." while the
    // player does not run, the forced manual mode while the file cannot be
    // read or its folder written, a notice when the database has no table
    // for the course.
    void Timer1_Timer();
    // The next view's picture: from the views folder (Cheminvue & ATA & "\"
    // & Prochaine), else fetched from the web site without holding up the
    // console (Iweb shows while a fetched picture is shown); "C'est FINI !"
    // after the last entry; nothing for an entry of more than 4 characters.
    void AfficherProchaineVue();
    // The next-entry boxes Text2 and Text3 filled from Prochaine.
    void remplirBoites();
    // A click on the instructor text: loads it again and, outside manual
    // mode, starts the following again.
    void Text1_Click();

    // ---- Manual mode ----
    // Switches manual mode on (asking for a course file; Timer2 refreshes
    // every 2 s) or off (back to the following of the course).
    void Mmanuel_Click();
    // Reads the course file the trainer chooses into the manual mode.
    void ChargerDeroule();
    void Timer2_Timer();
    // One step back or forward through the loaded course, while Manual is set.
    void EtapePrecedente();
    void EtapeSuivante();
    // Shows step Etape of the loaded course as a change of view does.
    void AfficherEtape();
    // A command key pressed in the instructor text or a next-entry box, by
    // its virtual-key code (CommandesConsole).
    void ToucheCommande(int codeTouche);

    // ---- Hooks of the notes, the database check and the timing (their
    // own parts of the console fill them) ----
    // The progress bar, or the timing gauge in its place while a timing
    // follow-up runs (SuiviTimingConsole).
    void AfficherSuivi();
    void MnoteInser_Click();
    void MnotesVoir_Click();
    void MnotesEffac_Click();
    void EnvoyerNote();
    void VerifierBase();
    void MMAJ_Click();
    // The timing follow-up dialog, not modal.
    void AfficherConfigTiming();
    // Gives the keyboard focus to the instructor text only when the console
    // is already the active program: never takes it from the player.
    void prendreFocus();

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
    SuiviTelecommande* suivi() const { return m_suivi; }
    ModeManuel* modeManuel() const { return m_modeManuel; }
    PanneauTexte* panneau() const { return m_panneau; }
    ImageProchaineVue* imageSuivante() const { return m_imageSuivante; }
    RechercheTexte* texteVue() const { return m_texteVue; }
    CadreNote* notes() const { return m_notes.get(); }
    VerificationBase* verification() const { return m_verification.get(); }
    SuiviTimingConsole* timing() const { return m_timing; }

Q_SIGNALS:
    // The window was unloaded: the program ends.
    void programmeTermine();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void resizeEvent(QResizeEvent* evenement) override;

private:
    // ---- The run's settings ----
    int Utilisateur = 0;
    int Marge = 100;
    QString BD;
    QColor CB;
    QString Cheminvue;
    bool Info = true;
    QString sAppNom;
    QString sSite;
    bool MMAJActif = true;

    SuiviTelecommande* m_suivi = nullptr;
    ModeManuel* m_modeManuel = nullptr;
    PanneauTexte* m_panneau = nullptr;
    ImageProchaineVue* m_imageSuivante = nullptr;
    RechercheTexte* m_texteVue = nullptr;
    std::unique_ptr<CadreNote> m_notes;
    std::unique_ptr<VerificationBase> m_verification;
    SuiviTimingConsole* m_timing = nullptr;
    // The command keys, the font buttons and the small controls.
    CommandesConsole* m_commandes = nullptr;

    // The console's other windows, closed with it.
    QPointer<QWidget> FenChemVues;
    QPointer<QWidget> FenConfigUtil;
    QPointer<QWidget> FenMAJ;

    void Form_Unload();
    // Opens the user's local or network database (the two commands differ
    // only by these).
    void ouvrirBase(bool reseau);
    void changerMarge(int ecart);
    void ouvrirData1(const QString& chemin);
    int hauteurEcranTwips() const;
    // The window's side of a tick, of a read and of a new entry.
    void debutTick();
    void lignesLues();
    void changementDeVue();
    void changementDeMode(bool manuel, int raison);
    // The large next-view frame with the next-entry boxes, the page and the
    // ATA code of the view being shown.
    void montrerVueActuelle();
    void erreurTick(int numero, const QString& description = QString());
    // Only the diagnostics labels of a failure (the tick goes on).
    void signalerDiagnostic(int numero, const QString& description);
    // The text of the current view (ATA, Vue) asked for; its answer, put
    // into Data1, comes to texteLu, which does what the asker did after it.
    enum class DemandeTexte { Suivi, Etape, Clic, Rafraichir };
    void chercherTexte(DemandeTexte demande);
    void texteLu();
    // Loads, fits and places the current row's text; with `diagnostics`, a
    // missing row or a refused size is told on the diagnostics panel. False
    // when the panel refused a size.
    bool chargerTexteVue(bool diagnostics);
    // The next view's picture, with the web mark when it came from the site.
    void afficherImage3(const QImage& image, bool web);
    // The notes pad over the next-view frame, bound to this window.
    void construireNotes();
    // The window at its stored place, or maximised on a monitor other than
    // the player's (PlaceConsole).

    int m_compteurIcones = 0;
    // Each handler that shows a view refuses to run again inside itself
    // (the boxes of the web site and the pending events let events in).
    bool m_dansTimer2 = false;
    bool m_dansEtape = false;
    QuestionSite m_questionSite;
    // The text awaited: its asker, the entry on screen before and the one
    // asked for (a change of view), the hourglass (a view, a manual step).
    DemandeTexte m_demandeTexte = DemandeTexte::Suivi;
    QString m_vueDavantDemande;
    QString m_vueDemandee;
    std::unique_ptr<Sablier> m_sablierTexte;

    DispositionInstructeur m_dispo;
    // The places as built, which each layout starts from.
    DispositionInstructeur m_dispoDessin;
    bool m_disposee = false;
    void disposerPour(QSize pixels);
    std::unique_ptr<InstanceUnique> m_instance;
    // The open dialog's folder, kept from one opening to the next.
    QString m_dossierCD;
    bool m_termine = false;
    bool m_dechargee = false;
};
