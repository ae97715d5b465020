#pragma once
#include "ActionsLecteur.h"
#include "AffichageLecteur.h"
#include "ControlesLecteur.h"
#include "DemarrageLecteur.h"
#include "DeplacementsLecteur.h"
#include "EtatLecteur.h"
#include "FenetresLecteur.h"
#include "FinLecteur.h"
#include "HoteActions.h"
#include "HoteDemarrage.h"
#include "HoteDeplacements.h"
#include "HoteFenetres.h"
#include "InterrupteurStagiaires.h"
#include "LienConsole.h"
#include "NavigationCours.h"
#include "OptionsLecteur.h"
#include "OuvertureCours.h"
#include "Pauses.h"
#include "PausesLecteur.h"
#include "ReglagesVuzaz.h"
#include "SourisLecteur.h"
#include "StagiairesLecteur.h"
#include "TimingLecteur.h"

#include <QStringList>
#include <QWidget>

class GardePleinEcran;

// The course player's main window: one borderless white window over the
// whole screen that shows the open course sequence entry by entry. It
// assembles the player's pieces, each owning its state and talking to the
// few others it needs, and routes the keys and the mouse to them: the
// course (NavigationCours), the breaks (Pauses), the link to the console
// (LienConsole), the options (ReglagesVuzaz), what is kept between two
// events (EtatLecteur), the controls (ControlesLecteur, built by
// ConstructionLecteur), the showing of the entries (AffichageLecteur), the
// timing follow-up (TimingLecteur), the trainee screens (StagiairesLecteur,
// InterrupteurStagiaires), the breaks met on the way (PausesLecteur), the
// settings dialog's options and the pointer (OptionsLecteur), the moves
// (DeplacementsLecteur), what a key or a gesture does (ActionsLecteur), the
// other windows (FenetresLecteur) and the end (FinLecteur: every way of
// ending goes through Terminer). Start-up (Form_Load, DemarrageLecteur)
// reads the settings, tests the link to the console and opens a course:
// the one on the command line, else the last one kept or handed over in
// the last three days (at the entry saved in "Last.txt"), else the one
// chosen in the open dialog. The window is the host only of what needs it
// whole (HoteFenetres, HoteDeplacements, HoteActions, HoteDemarrage), each
// answer handing over to the piece concerned.
class MonLatte : public QWidget,
                 public HoteFenetres,
                 public HoteDeplacements,
                 public HoteActions,
                 public HoteDemarrage {
    Q_OBJECT
    // Builds the controls.
    friend class ConstructionLecteur;

public:
    // `arguments`: the command line after the program's name.
    explicit MonLatte(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~MonLatte() override;

    // The start-up sequence: shows the window full screen and opens a course.
    void Form_Load();
    // Ends the player (see FinLecteur).
    void Terminer() { m_fin.terminer(); }
    // True from the start of Terminer: nothing new begins while it ends.
    bool termine() const override { return m_fin.commence(); }
    static void definirFinProgramme(std::function<void()> fin) { FinLecteur::definirFinProgramme(std::move(fin)); }

    // Opens a course (see OuvertureCours) and shows it; with none at start-up
    // the player ends.
    void OuvreVuzaz();
    // Strip image "Charge" and key N: change of course through the dialog.
    void Charge_Click();
    // Saves the current entry in the views folder's "Last.txt".
    void EnregistrePage();
    // Strip image "Retour" and key R: back to the entry saved in "Last.txt".
    void Retour_Click();
    // Moves to an entry (clamped to the course) and shows it; nothing
    // happens when no course is loaded.
    void AllerA(int index);
    // The settings and exit dialog, the housekeeping tick.
    void DemandeQuitter();
    void Timer1_Timer();
    // The control strip in its full (true) or reduced layout.
    void AfficheMenu(bool complet) { m_affichage.AfficheMenu(complet); }

    // The pieces the window assembles.
    NavigationCours& navigation() { return m_navigation; }
    Pauses& pauses() { return m_pauses; }
    LienConsole& lien() { return m_lien; }
    ReglagesVuzaz& reglages() { return m_reglages; }
    EtatLecteur& etat() { return m_etat; }
    AffichageLecteur& affichage() { return m_affichage; }
    OptionsLecteur& optionsLecteur() { return m_options; }
    TimingLecteur& timing() { return m_timing; }
    StagiairesLecteur& stagiaires() { return m_stagiaires; }
    DeplacementsLecteur& deplacements() { return m_deplacements; }
    ActionsLecteur& actions() { return m_actions; }
    FenetresLecteur& autresFenetres() { return m_fenetres; }
    BandeauLecteur& bandeau() { return *m_c.bandeau; }
    OptionsFilm& optionsFilm() { return *m_c.optionsFilm; }
    TexteInstructeur& texteInstructeur() { return *m_c.texteInst; }
    RecherchePage& recherchePage() { return *m_c.recherche; }
    SecondeVue& secondeVue() { return *m_c.deuxieme; }
    AideClavier& aideClavier() { return *m_c.aide; }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // A gesture of the mouse (see SourisLecteur and GestesSouris), and the
    // pointer moved over the view, the bottom band or the background (the
    // strip answers its own): the pointer over the view shows again, the
    // strip's pictures come back.
    void Souris(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton);
    void SourisBouge(CibleSouris cible, QPoint xy);
    // Opening steps: the chosen course is read and shown.
    void ChargeEtAffiche(const NavigationCours::Cours& avant);

    // Shared by the host interfaces.
    QWidget* fenetre() override { return this; }
    void rendreClavier() override { m_affichage.rendreClavier(); }
    void afficher() override { m_affichage.Affichage(); }
    void afficherMenu(bool complet) override { AfficheMenu(complet); }
    void effacerCadres() override { m_affichage.effacerCadres(); }
    // HoteFenetres.
    void arreterMenage() override;
    void relancerMenage() override;
    // HoteDeplacements.
    void encadrer(NavigationCours::Mouvement mouvement) override;
    void annoncerPause() override { m_annoncesPause.annoncer(); }
    void fermerPause() override { m_annoncesPause.fermer(); }
    void afficherDeplacement(bool replieMenu) override;
    void enregistrerPage() override { EnregistrePage(); }
    // HoteActions.
    void bip(int son) override;
    void retourPage() override { Retour_Click(); }
    void chercherPage() override;
    void deuxiemeVue() override;
    bool texteInstructeurVisible() const override;
    void chargerTexteInstructeur() override;
    void basculerTexteInstructeur() override;
    bool menuComplet() const override;
    void basculerOptionsFilm() override;
    void basculerCurseur() override;
    void aide() override;
    void marquerDeplacement() override;
    void finirDeplacement() override;
    void deplacerBandeau(int dx, int dy) override;
    void noterPositionBandeau() override;
    void demanderQuitter() override { DemandeQuitter(); }
    void afficherHeure() override;
    void ouvrirSuiviTiming() override { m_timing.ouvrirSuiviTiming(); }
    void ouvrirApercu() override;
    void changerCours() override { Charge_Click(); }
    void lancerInstructeur() override;
    void lancerConcepteur() override;
    void EffaceTeleInst() override { m_lien.effacer(); }
    void commanderStagiaires(const QString& commande) override { m_stagiaires.commander(commande); }
    void marquerStagiaires(bool envoye) override { m_stagiaires.marquerStagiaires(envoye); }
    void basculerStagiaires() override { m_interrupteur.basculer(); }
    void terminer() override { Terminer(); }
    // HoteDemarrage.
    void cacherBarre() override;
    void placerControles(const QSize& ecran) override;
    void montrerPleinEcran() override;
    void ouvrirCours(const QString& ligneCommande) override;
    void retablirTitre() override;

    NavigationCours m_navigation;
    Pauses m_pauses;
    OuvertureCours m_ouverture;
    LienConsole m_lien;
    ReglagesVuzaz m_reglages;
    EtatLecteur m_etat;
    QStringList m_arguments;
    ControlesLecteur m_c;
    TimingLecteur m_timing;
    StagiairesLecteur m_stagiaires;
    FinLecteur m_fin;
    AffichageLecteur m_affichage;
    OptionsLecteur m_options;
    PausesLecteur m_annoncesPause;
    FenetresLecteur m_fenetres;
    DeplacementsLecteur m_deplacements;
    ActionsLecteur m_actions;
    InterrupteurStagiaires m_interrupteur;
    DemarrageLecteur m_demarrage;
    // Keeps the window full screen on the projector while the course runs.
    GardePleinEcran* m_gardeEcran = nullptr;
};
