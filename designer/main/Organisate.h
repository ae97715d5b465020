#pragma once
#include "BaseActive.h"
#include "BoutonsOrganisate.h"
#include "ColonnesCours.h"
#include "ZoneVue.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

class BarreTexte;
class CadreNotes;
class CadreProgramme;
class CadreVersions;
class ClicLigne;
class ControleDonnees;
class DispositionEditeur;
class EditeurTexte;
class TexteVue;
class VoletFichiers;
class EditeurDeroule;
class EnregistrementCours;
class EnvoiBaseServeur;
class InstanceUnique;
class ListeFichiers;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class RetourOutil;
class VueAffichee;

// The course designer's main window: start-up, its settings and exit, the
// course sequence editor (course-file lists, course list, available views,
// picture, save and views-folder frames), the active text database with the
// instructor text of the selected view, the new course, the hand-off of the
// course to the player, and the course server (text base upload, server
// picture). Its controls are built by ColonnesCours (the lists across the
// top), BoutonsOrganisate (the program's buttons) and ZoneVue (the picture
// and its frames); saving and the views folder are EnregistrementCours's,
// "Nouveau"'s questions QuestionsNouveauCours's, the first start-up steps
// DemarrageConcepteur's. The rules live in EditeurDeroule, RenommageVue, BaseActive,
// NouveauCours, RemiseCours and TransfertBase, the view's text in TexteVue
// and EditeurTexte (toolbar BarreTexte, cleaning pass NettoyageBase), its
// layouts and clock in DispositionEditeur and Pendule, the course test in
// TesteDeroule, the buttons under the line box in OutilsLigne, the rarely
// used buttons in CadrePlus, the About frame in CadreAPropos, the
// full-screen photo in GrandeImage; this window shows them and asks the
// author's questions.
class Organisate : public QMainWindow {
    Q_OBJECT
public:
    // The designer's own settings application.
    static const QString Application;

    explicit Organisate(QWidget* parent = nullptr);
    ~Organisate() override;

    // Runs the start-up and shows the window; false when the program must
    // end at once (another copy runs). `ligneCommande` is the course file to
    // open, as the command line gave it.
    bool demarrer(const QString& ligneCommande = QString());

    // State that the designer's other windows read.
    EditeurDeroule& editeur() const { return *m_editeur; }
    // The active text database's file (`db`), the player's program
    // (`CheminProg`), the picture on show (`CheminImage`).
    QString db() const { return m_db; }
    QString cheminProg() const { return m_cheminProg; }
    QString cheminImage() const { return m_cheminImage; }
    // The course test walks this window's course.
    bool TestEnRoute() const;
    // The picture on show in `Vue` (null when none), decoded off the
    // window's thread: VueAffichee::montree tells when it is shown.
    QImage imageVue() const;

    // Opens the course file named on the command line.
    void OuvreLigneCommande(const QString& ligne);
    // Reads the open course file into the course list (`FichierSQD`).
    void LitDeroule();
    // Clears the view area and shows the position.
    void EffaceVue();
    // The Click of the course list: selects the line and shows it.
    void List1_Click(int ligne);

    // The active text database: the data control `Data1` (database name
    // `db`), shared with the designer's tool windows.
    BaseActive& base() const { return *m_base; }
    ControleDonnees& Data1() const { return m_base->Data1(); }
    // Attaches Data1 to `db` again (a tool window that replaced the file).
    void OuvreBase();
    // Closes Data1's base (before a tool replaces the file, and at exit).
    void FermeBase();
    // Refreshes the stamp label, the usable-base test and the "Base" button.
    void AfficheBase();
    // Bold "Base" button for the protected base; the maintenance window
    // calls it after each change of the protection.
    void MarqueBaseProtegee();
    // Lets the author choose the active base ("Base").
    void ChoisitBase();
    // The view-text editor and its layouts.
    EditeurTexte& texte() const { return *m_texte; }
    DispositionEditeur& disposition() const { return *m_disposition; }
    // Loads the selected view's text into the editor `TextA`.
    void ChargeTexte();
    // "UP  DATE": rewrites the view's row with the editor's text.
    void MetAJourTexte();
    // "AJOUTE": adds the view's row, creating the chapter table if needed.
    void AjouteTexte();
    // Shows the stamp of the active base in `LabMAJ`.
    void AfficheMAJ();

    // "Vuzaz" (`Prog`): hands the open course to the player at the selected
    // line, or shows the frame where the author finds the player.
    void LanceVuzaz();
    // `Command21`: puts the active base on the course server when the
    // server's copy is older, after the author's questions; `LabMAJ` tells
    // how it went. Refused while it runs already.
    void EnvoieBase();
    // `Command24`: shows the course server's copy of the picture on show,
    // marked by `Iweb`, or the local picture again when there is none.
    void AfficheImageServeur();

Q_SIGNALS:
    // The program is to end (the window is closed already).
    void programmeTermine();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    // Course-file lists; a course file opened, shown under the lists as `nom`.
    void cliqueFichier();
    void ouvreCours(const QString& fichier, const QString& nom);
    // Available views and course list.
    void choisitVue();
    // Shows the selected line; its text too unless `texte` is false.
    void afficheLigne(bool texte = true);
    void montreListe();
    // Building the sequence.
    void insere();
    void retire();
    void renomme();
    // The lists read again; after a tool, the course too when it changed.
    void rafraichitListes();
    void relitApresOutil();
    // The view-text editor and the text database.
    void basculeTexte();
    bool texteVisible() const;
    // Leaving the selected view's text: false when the author stays.
    bool quitteTexte();
    void montreSauvegarde(BaseActive::Sauvegarde sauvegarde);
    void nettoieBase();
    void rechargeImage();
    void nouveauCours();
    void ouvreBD();
    // The player and the course server (OrganisateVuzaz.cpp, OrganisateServeur.cpp).
    void choisitProgramme(const QString& chemin);
    void ouvreDossierProgramme();
    void finEnvoi();
    // Tooltips and exit.
    void basculeBulles();
    void quitte();
    void terminer();
    void enregistreBulles();
    bool bullesRangees() const;

    QString m_db;
    QString m_cheminProg;
    QString m_cheminImage;
    EditeurDeroule* m_editeur = nullptr;
    BaseActive* m_base = nullptr;
    std::unique_ptr<InstanceUnique> m_instance;
    VueAffichee* m_vue = nullptr;
    bool m_termine = false;
    bool m_remplissage = false;
    ClicLigne* m_clicListe = nullptr; // the Click of the course list
    // The text base upload under way, if any.
    EnvoiBaseServeur* m_envoi = nullptr;

    ColonnesCours m_cours;
    BoutonsOrganisate m_boutons;
    ZoneVue m_zone;
    EnregistrementCours* m_enregistrement = nullptr;
    QPushButton *m_command18 = nullptr, *m_command19 = nullptr;
    CadreNotes* m_fraNote = nullptr;
    CadreVersions* m_frame5 = nullptr;
    QTextEdit* m_textA = nullptr;
    BarreTexte* m_frame3 = nullptr;
    EditeurTexte* m_texte = nullptr;
    DispositionEditeur* m_disposition = nullptr;
    TexteVue* m_vueTexte = nullptr;
    RetourOutil* m_retourOutil = nullptr;
};
