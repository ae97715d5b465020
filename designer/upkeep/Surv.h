#pragma once
#include "ComparaisonDossiers.h"
#include "FenetreOccupee.h"
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class BarreProgression;
class CadreComparaison;
class CadreRecherche;
class EtiquetteVue;
class ListeDossiers;
class MiseAJourFond;
class ListeFichiers;
class ListeLecteurs;
class QBoxLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Sablier;

// The folder update tool ("Mise à Jour"): keeps a course folder in step
// between two drives. The source pane and the destination pane ("Vers")
// each show a drive, a folder and its files; the update list names the
// source files missing at the destination or newer at the source
// (ComparaisonDossiers), and "M.A.J" copies them across on a worker thread
// (MiseAJourFond) with a cell of the progress bar for each. The
// destination's file list is read on a worker thread (it may hold tens of
// thousands of files) and a comparison asked meanwhile waits for it. The panes
// can be swapped, a folder created at the destination, single files viewed,
// deleted or copied. Two copies of a course file are compared in a frame
// over the window (CadreComparaison), and the files below the destination
// counted or their resume files cleared in the search panel (CadreRecherche).
//
// While the tool is open the main window is hidden and its text database is
// closed, so that the base file can be copied like any other; "&Retour"
// saves the two folders, and leaving in any way opens the base again and
// shows the main window. The window deletes itself when it closes.
class Surv : public FenetreOccupee {
    Q_OBJECT
public:
    // What the tool does to the main window's text database: close it while
    // the tool is open, attach it again to the active base when it closes.
    struct LienBase {
        std::function<void()> fermer;
        std::function<void()> rouvrir;
    };

    // `principale` is hidden by the caller and shown again when the tool closes.
    Surv(QWidget* principale, LienBase base, QWidget* parent = nullptr);
    ~Surv() override;

    // Shows the window maximised, takes the saved folders, closes the main
    // window's base and compares the folders.
    void charger();

    // Each pane's drive picture: a hard disk for c: and d:, else a removable disk.
    void ShowDriveIcons();
    // Rebuilds the update list: the folders are read off the window's
    // thread, under the busy pointer, and the list filled when they are.
    void CompareFolders();
    // Fills the progress cell of update-list entry i, on a bar of `echelle`
    // cells (PBmax when the run started).
    void DrawProgress(int i, double echelle);

    // True while the panes are swapped: the drive and folder handlers then do nothing.
    bool Exonere = false;
    // The number of entries of the last comparison: the progress bar's scale.
    double PBmax = 0;
    // The two copies of a course file that "Comparaison de fichiers SQD" compares.
    QString F1, F2;

    // Settings of the tool (the designer's application, section "Chemin").
    static const QString cleSource;
    static const QString cleDestination;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    enum class Volet { Source, Destination };

    void construire();
    QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString());

    // Following the panes.
    void changeLecteur(Volet volet, QChar lettre);
    void changeDossierSource();
    void changeDossierDestination();
    void cliqueCheck1();
    void leveCheck1();
    void montreNombres();
    void montreComparaison(const ComparaisonDossiers::Resultat& r);
    void chargementFile2(bool enCours);
    // Commands.
    void miseAJour();
    void copiesAvancees(int faits);
    void copiesTerminees();
    // The box that names the files not copied, when there are any.
    void rapporte(const QStringList& echecs);
    void inverse();
    void creeDossier();
    void supprime(Volet volet);
    void copieUnique(const QString& nom, bool relireListes);
    // Viewing.
    void voir(Volet volet, const QString& nom);
    void voirImage(const QString& chemin);
    void revientListe(bool cacheImage);
    void doubleCliqueFichier1();
    void cliqueFichier2();
    void cliqueListe1(QListWidgetItem* item);
    void doubleCliqueListe1(QListWidgetItem* item);
    void appuieListe1(QListWidgetItem* item);
    static bool estDeroule(const QString& nom);
    // Leaving.
    void retour();
    void partir() override;

    // Hooks of the course-file comparison (SurvComparaison.cpp).
    void construireComparaison();
    void choixComparaisonSource();
    void choixComparaisonDestination();
    void choixComparaisonListe(const QString& entree);
    void compareDeroules();
    // Hooks of the file search (SurvRecherche.cpp).
    void construireRecherche(QBoxLayout* colonne);
    void suitDossierRecherche(const QString& dossier);
    void basculeRecherche();

    QPointer<QWidget> m_principale;
    LienBase m_base;
    bool m_baseFermee = false;
    bool m_chargement = false;
    // "&Retour" came during an update: done once the run stopped.
    bool m_retourDemande = false;
    Qt::MouseButton m_boutonListe1 = Qt::NoButton;
    // The comparison running, and the busy pointer it holds.
    int m_generationComparaison = 0;
    std::unique_ptr<Sablier> m_sablierComparaison;
    // The destination's list being read, and a comparison waiting for it.
    std::unique_ptr<Sablier> m_sablierFile2;
    bool m_comparaisonEnAttente = false;
    // The source files the last comparison could neither compare nor copy,
    // named in the report of "M.A.J".
    QStringList m_nonCopiables;
    // The copies of "M.A.J" under way: their busy pointer, the window's
    // occupation, the bar's scale and the cells drawn so far.
    MiseAJourFond* m_copies = nullptr;
    std::unique_ptr<Sablier> m_sablierCopies;
    FenetreOccupee::Tache m_occupationCopies;
    double m_echelleCopies = 0;
    int m_cellulesCopies = 0;

    ListeLecteurs *m_drive1 = nullptr, *m_drive2 = nullptr;
    ListeDossiers *m_dir1 = nullptr, *m_dir2 = nullptr;
    ListeFichiers *m_file1 = nullptr, *m_file2 = nullptr;
    QLabel *m_nbfich1 = nullptr, *m_nbfich2 = nullptr, *m_image1 = nullptr, *m_image2 = nullptr;
    QLabel *m_disc = nullptr, *m_zip = nullptr, *m_image3 = nullptr, *m_label3 = nullptr;
    EtiquetteVue* m_vue3 = nullptr; // the viewer's picture, decoded off the window's thread
    QListWidget *m_list1 = nullptr, *m_list2 = nullptr;
    BarreProgression* m_pb = nullptr;
    QPushButton *m_check1 = nullptr, *m_command7 = nullptr, *m_command6 = nullptr, *m_command5 = nullptr,
                *m_command4 = nullptr, *m_maj = nullptr, *m_command1 = nullptr, *m_command3 = nullptr,
                *m_command8 = nullptr;
    QLineEdit* m_text1 = nullptr;
    CadreComparaison* m_frame2 = nullptr;
    CadreRecherche* m_frame1 = nullptr;
};
