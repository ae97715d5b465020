#pragma once
#include <QPointer>
#include <QCursor>
#include <QStringList>
#include <QWidget>
#include "ActionLecteur.h"
#include "ActionsLecteur.h"
#include "ConstructionLecteur.h"
#include "DemarrageLecteur.h"
#include "HoteActions.h"
#include "HoteDemarrage.h"
#include "InterrupteurStagiaires.h"
#include "GenreEntree.h"
#include "HoteAnnoncePause.h"
#include "HoteFenetres.h"
#include "HoteImage.h"
#include "HoteQuitter.h"
#include "HoteAide.h"
#include "HotePage.h"
#include "HoteSansImage.h"
#include "HoteTexteInst.h"
#include "FinLecteur.h"
#include "StagiairesLecteur.h"
#include "TimingLecteur.h"
#include "LienConsole.h"
#include "NavigationCours.h"
#include "OuvertureCours.h"
#include "Pauses.h"
#include "PointeurOccupe.h"
#include "ReglagesVuzaz.h"
#include "EtatLecteur.h"
#include "FenetresLecteur.h"
#include "DeplacementsLecteur.h"
#include "HoteDeplacements.h"
#include "SourisLecteur.h"

#include <QPixmap>
#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;

class AideClavier;
class RecherchePage;
class SecondeVue;
class TexteInstructeur;
class BandeauLecteur;
class DecodeurVues;
class GardePleinEcran;
class GestesSouris;
class LecteurFilm;
class IndicateurTiming;
class OptionsFilm;

// The course player's main window: one borderless white window over the
// whole screen that shows the open course sequence entry by entry.
//
// The course and where it stands are held by NavigationCours, the breaks by
// Pauses, the link to the console by LienConsole and the options by
// ReglagesVuzaz; the window shows them. Its controls are built by
// ConstructionLecteur; what a key or a gesture does is ActionsLecteur's, the
// trainee-screen switch InterrupteurStagiaires'. Start-up (Form_Load, the
// steps in DemarrageLecteur) reads the settings, tests the link to the
// instructor's console and opens a course:
// the one on the command line (at its first entry), else the last course
// when it was kept or handed over in the last three days (at the entry
// saved in the views folder's "Last.txt" when that file is at most 5 days
// old), else the one chosen in the open dialog. Every way of ending goes
// through Terminer.
//
// The timing follow-up (TimingLecteur), the commands to the trainee
// screens (StagiairesLecteur) and the end (FinLecteur) are classes of their
// own that the other windows reach directly. The display modules, the other
// windows, the announcement of a break, the page search and second view,
// the instruction texts, the keyboard reminder and the settings dialog see
// the window through their host interfaces (HoteImage, HoteSansImage,
// HoteFenetres, HoteAnnoncePause, HotePage, HoteTexteInst, HoteAide,
// HoteQuitter, HoteDeplacements for the moves, HoteActions, HoteDemarrage),
// which it implements. The other windows are loaded through
// FenetresLecteur; what the window keeps between two events is EtatLecteur.
class MonLatte : public QWidget,
                 public HotePage,
                 public HoteSansImage,
                 public HoteFenetres,
                 public HoteAnnoncePause,
                 public HoteQuitter,
                 public HoteTexteInst,
                 public HoteAide,
                 public HoteDeplacements,
                 public HoteActions,
                 public HoteDemarrage {
    Q_OBJECT
    // Builds the controls below.
    friend class ConstructionLecteur;

public:
    // `arguments`: the command line after the program's name.
    explicit MonLatte(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~MonLatte() override;

    static constexpr int MaxEntrees = NavigationCours::MaxEntrees;

    // ---- Start-up and end ----
    // The start-up sequence: shows the window full screen and opens a course.
    void Form_Load();
    // Ends the player (see FinLecteur).
    void Terminer() { m_fin.terminer(); }
    // True from the start of Terminer: nothing new begins while it ends.
    bool termine() const override { return m_fin.commence(); }
    static void definirFinProgramme(std::function<void()> fin) { FinLecteur::definirFinProgramme(std::move(fin)); }

    // ---- Opening a course ----
    // Opens a course (see OuvertureCours) and shows it; with none at start-up
    // the player ends.
    void OuvreVuzaz();
    // Strip image "Charge" and key N: change of course through the dialog.
    void Charge_Click();
    // Saves the current entry in the views folder's "Last.txt".
    void EnregistrePage();
    // Strip image "Retour" and key R: back to the entry saved in "Last.txt".
    void Retour_Click();

    // ---- Showing an entry ----
    // Shows entry Etap. Does nothing when Etap names no slot.
    void Affichage();
    // Moves to an entry (clamped to the course) and shows it; nothing
    // happens when no course is loaded.
    void AllerA(int index);
    // Entry i of the open course; empty outside the course.
    QString entree(int i) const { return m_navigation.entree(i); }
    // The open course and where it stands.
    NavigationCours& navigation() override { return m_navigation; }
    const NavigationCours& navigation() const { return m_navigation; }
    // The break hours and the breaks taken.
    Pauses& pauses() { return m_pauses; }
    // The remote-control file.
    LienConsole& lien() { return m_lien; }
    // The player's options and course-server settings, read at start-up and
    // changed by the settings window.
    ReglagesVuzaz& reglages() { return m_reglages; }
    const ReglagesVuzaz& reglages() const override { return m_reglages; }
    // Dark screen shared by documents, programs, exercises, messages and films.
    void FondNoir();
    // Tells the next and previous entries on the strip: the tooltip of
    // SENSE, the pictures of Plus and Moins, the sounds, the full strip at
    // the first and last entries and before a next course.
    void AnnonceSuivante();

    // The film options (the controls of the frame Frame2).
    OptionsFilm& optionsFilm() { return *m_optionsFilm; }
    // The busy pointer, or back to the normal one.
    void pointeurOccupe(bool occupe) override;
    // The decoder that prepares the views and photos ahead of time.
    DecodeurVues& decodeurVues() override { return *m_decodeur; }
    // The kind of the entry last handed to its handler, and what it was
    // handed: the document's path (Windows form) for a document, the entry
    // for the other kinds.
    GenreEntree genreAffiche() const { return m_genreAffiche; }
    QString cibleAffichee() const { return m_cibleAffichee; }

    // ---- Link to the instructor's console ----
    void EcritTeleInst();
    void EffaceTeleInst() override { m_lien.effacer(); }

    // ---- Moves, keys and housekeeping ----
    // The moves through the course (see DeplacementsLecteur), and what a key
    // of the key map or a gesture of the mouse map asks (see ActionsLecteur).
    DeplacementsLecteur& deplacements() { return m_deplacements; }
    ActionsLecteur& actions() { return m_actions; }
    void DemandeQuitter();
    void Timer1_Timer();

    // ---- Control strip (see BandeauLecteur) ----
    // The control strip in its full (true) or reduced layout.
    void AfficheMenu(bool complet);
    BandeauLecteur& bandeau() { return *m_bandeau; }

    // ---- The timing follow-up, the trainee screens, the instruction texts
    // (TexteInstructeur), page search (RecherchePage), second view
    // (SecondeVue), keyboard reminder (AideClavier) ----
    TimingLecteur& timing() { return m_timing; }
    StagiairesLecteur& stagiaires() { return m_stagiaires; }
    TexteInstructeur& texteInstructeur() { return *m_texteInst; }
    RecherchePage& recherchePage() { return *m_recherche; }
    SecondeVue& secondeVue() { return *m_deuxieme; }
    AideClavier& aideClavier() { return *m_aide; }

    // The player's other windows, loaded on demand.
    FenetresLecteur& autresFenetres() { return m_fenetres; }
    // What the window keeps between two events (trainee screens on, photos
    // shown, pointer hidden, the ATA codes...).
    EtatLecteur& etat() { return m_etat; }
    const EtatLecteur& etat() const { return m_etat; }
    // The announcement pictures by index (see IconesLecteur::ico); -1 for the
    // picture of the text database button Command1.
    const QPixmap& imageAnnonce(int index) const;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;

private:
    // A gesture of the mouse (see SourisLecteur and GestesSouris).
    void Souris(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton);
    // The pointer moved over the view, the bottom band or the background
    // (the strip answers its own): the pointer over the view shows again,
    // the strip's pictures come back.
    void SourisBouge(CibleSouris cible, QPoint xy);
    // Hides or shows the pointer over the view.
    void BasculeCurseur();

    // HoteAffichage, HoteImage, HoteSansImage.
    QWidget* fenetre() override { return this; }
    bool photosAffichees() const override { return m_etat.AfPhoto; }
    void etiquetterPage(const QString& page) override;
    QLabel& vue() override { return *Vue; }
    void fond(const QColor& couleur) override;
    void couleurCompteurs(const QColor& couleur) override;
    void arreterFilm() override;
    const QString& cheminVues() const override { return m_navigation.chemin(); }
    void definirAdresseImage(const QString& adresse) override { m_etat.AdresseImage = adresse; }
    void marquerWeb(bool vue) override;
    void amenerDevant() override;
    void rendreClavier() override;
    void rafraichirTiming() override { m_timing.rafraichir(); }
    void envoyerAuxStagiaires(const QString& entree) override { m_stagiaires.envoyer(entree); }
    void imageAffichee() override { anticiperVoisines(); }
    void fondNoir() override { FondNoir(); }
    void effacerCadres() override;
    void laisserClavier() override { m_etat.InhibFocus = true; }
    // HoteFenetres, HoteAnnoncePause.
    void arreterMenage() override;
    void relancerMenage() override;
    void ecrireTelecommande() override { EcritTeleInst(); }
    void montrerEcranPause() override;
    // HoteQuitter.
    ReglagesVuzaz& options() override { return m_reglages; }
    LienConsole& lienConsole() override { return m_lien; }
    Pauses& heuresPauses() override { return m_pauses; }
    void definirPhotos(bool affichees) override { m_etat.AfPhoto = affichees; }
    QCursor pointeurVue() const override { return ICOFlec; }
    void definirPointeurVue(const QCursor& pointeur) override;
    void ouvrirTiming() override { m_actions.agir(ActionLecteur::Timing); }
    bool stagiairesAllumes() const override { return m_etat.StagiaireON; }
    void definirStagiaires(bool allumes) override { m_etat.StagiaireON = allumes; }
    QString pageAffichee() const override;
    void reafficher() override { Affichage(); }
    // HotePage, HoteTexteInst, HoteAide.
    void afficher() override { Affichage(); }
    void afficherMenu(bool complet) override { AfficheMenu(complet); }
    void annoncerSuivante() override { AnnonceSuivante(); }
    void effacerAnnonce() override;
    void retablirIcones() override;
    void compteurs(const QString& courant, const QString& total) override;
    QLabel& page() override;
    HoteFenetres& fenetres() override { return *this; }
    void retenirPave(QWidget* pave) override { m_fenetres.retenirPave(pave); }
    RequeteTexte vueCourante() const override { return {m_etat.Ata, entree(m_navigation.etap())}; }
    void cacherBulle() override;
    void cacherFilm() override;
    // HoteDeplacements.
    void encadrer(NavigationCours::Mouvement mouvement) override;
    void annoncerPause() override;
    void fermerPause() override;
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
    void basculerCurseur() override { BasculeCurseur(); }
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
    void commanderStagiaires(const QString& commande) override { m_stagiaires.commander(commande); }
    void marquerStagiaires(bool envoye) override { m_stagiaires.marquerStagiaires(envoye); }
    void basculerStagiaires() override { m_interrupteur.basculer(); }
    void terminer() override { Terminer(); }
    // HoteDemarrage.
    void cacherBarre() override;
    void placerControles(const QSize& ecran) override { ConstructionLecteur::placerSurEcran(*this, ecran); }
    void montrerPleinEcran() override;
    void ouvrirCours(const QString& ligneCommande) override;
    void retablirTitre() override;

    // Starts decoding the picture of the entry shown, then those of the
    // entries a move can reach (see NavigationCours::atteignables).
    void anticiperVoisines();
    // Opening steps: the chosen course is read and shown.
    void ChargeEtAffiche(const NavigationCours::Cours& avant);

    // Handlers of the kinds of entries (views and photos: AffichageImage).
    void OuvreDocument(const QString& chemin);
    void LanceProgramme(const QString& entree);
    void OuvreCoursSuivant(const QString& entree);
    void AfficheExercice(const QString& entree);
    void AfficheMessage(const QString& entree);
    void AfficheFilm(const QString& entree);

    NavigationCours m_navigation;
    OptionsFilm* m_optionsFilm = nullptr;
    Pauses m_pauses;
    OuvertureCours m_ouverture;
    LienConsole m_lien;
    ReglagesVuzaz m_reglages;
    QStringList m_arguments;
    bool m_dansAnnonce = false;
    GenreEntree m_genreAffiche = GenreEntree::EntreeVue;
    QString m_cibleAffichee;
    std::unique_ptr<DecodeurVues> m_decodeur;
    EtatLecteur m_etat;
    PointeurOccupe m_pointeurOccupe;
    TimingLecteur m_timing;
    StagiairesLecteur m_stagiaires;
    FinLecteur m_fin;
    FenetresLecteur m_fenetres;
    DeplacementsLecteur m_deplacements;
    ActionsLecteur m_actions;
    InterrupteurStagiaires m_interrupteur;
    DemarrageLecteur m_demarrage;
    // The pointer pictures over the view: hidden (a dot at the centre of an
    // empty picture) and shown (the one the trainer chose).
    QCursor IconE;
    QCursor ICOFlec;
    // The controls (object names as the player knows them; F and the
    // controls on it belong to the strip, see BandeauLecteur).
    QLabel* Vue = nullptr;
    QLabel* SENSE = nullptr;
    IndicateurTiming* PTiming = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Istag = nullptr;
    QLabel* Iweb = nullptr;
    QLabel* Ldeplace = nullptr;
    QGroupBox* Frame2 = nullptr;
    LecteurFilm* Film = nullptr;
    QLineEdit* Text2 = nullptr;
    QTimer* Timer1 = nullptr;
    // The announcement pictures (see IconesLecteur::ico) and the picture of
    // the text database button Command1.
    std::array<QPixmap, 8> Ico;
    QPixmap ImageCommand1;
    // The pieces that own their controls on the window.
    TexteInstructeur* m_texteInst = nullptr;
    RecherchePage* m_recherche = nullptr;
    SecondeVue* m_deuxieme = nullptr;
    AideClavier* m_aide = nullptr;
    BandeauLecteur* m_bandeau = nullptr;
    GestesSouris* m_gestes = nullptr;
    // Keeps the window full screen on the projector while the course runs.
    GardePleinEcran* m_gardeEcran = nullptr;
};
