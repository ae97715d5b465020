#pragma once
#include "FenetreOccupee.h"
#include "PlanRenumerotation.h"

#include <QPointer>
#include <functional>
#include <memory>

class ControleDonnees;
class EtiquetteVue;
class ExecutionRenumerotation;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTextEdit;
class Sablier;
class TacheFond;

// "Réorganisation de déroulés": renumbers views after a course booklet
// changed. Three modes (Option1): "Fichiers" browses the files of a views
// folder with their picture and text; "Vues" lists the views of one prefix
// (A0 to A400) and renumbers the selected ones with their text rows; "SQD"
// reads a course file and renumbers the selected entries, their views and
// rows, or renames one entry by hand (">>"), then rewrites the course file.
// Each renumbering is planned first (PlanRenumerotation, which asks the
// overwrite questions) and then carried out whole or not at all
// (ExecutionRenumerotation) as a series of steps between which the window
// answers, its progress shown in "Progression"; a failure shows "Fichier
// indisponible" and leaves views, rows, course file and lists as they were.
// "Retour" or a close during a run stops it between two steps: what was
// done is undone (or, past the last step, everything holds), the author is
// told which, and the window goes. During a run the controls that change
// the folders, the mode or the lists are disabled; the lists can still be
// browsed.
//
// The window works on the designer's text database through a data control
// of its own (the main window's is closed meanwhile); the folders are kept
// in the settings "REN_Chemin"/"départ" and "départ2". Closing it in any way
// shows the main window again. It deletes itself when it closes.
class Renumeroteur : public FenetreOccupee {
    Q_OBJECT
public:
    // `base` is the path of the main window's text database.
    Renumeroteur(QWidget* principale, const QString& base, QWidget* parent = nullptr);
    ~Renumeroteur() override;

    // The views folder, its chapter code and the chosen course file.
    QString Chemin;
    QString Ata;
    QString FichierSQD;

    // True when a file of that path (Windows form) exists; hidden files count as absent.
    static bool FileExiste(const QString& Fic);

    void BuildViewList();
    void LitDerouleRenum();
    void PreviewNewNames();

Q_SIGNALS:
    // A renumbering held: the view files of `dossier` (Windows form) were
    // renamed so, in that order (set-asides included).
    void vuesRenommees(const QString& dossier, const QList<QPair<QString, QString>>& renommages);

protected:
    void partir() override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void occupationChangee(bool occupee) override;

private:
    enum class Mode { Fichiers = 0, Vues = 1, Deroule = 2 };
    void construire();
    void choisitMode(Mode mode, bool avertir);
    void changeDir1();
    void changeDir2();
    void prendDossierVues(const QString& dossier);
    void montreTexte(const QString& nom, const QString& siRien);
    void montreImage(const QString& nom, bool effacerSiEchec);
    void cliqueFile1();
    void cliqueList1();
    void cliqueList2();
    void renumerote(PlanRenumerotation::Sens sens);
    void renommeManuel();
    void supprimeEntree();
    void basculeManuel();
    void agrandit();
    // Starts the run of the plan; `apres(fait)` updates the lists at its end.
    void appliquer(const PlanRenumerotation& plan, bool cours, std::function<void(bool)> apres);
    void finExecution(bool annulee);
    QStringList fichiersDuDossier() const;
    static QList<int> selection(const QListWidget* liste);
    static QStringList textes(const QListWidget* liste);
    PlanRenumerotation::Question question();

    QPointer<QWidget> m_principale;
    std::unique_ptr<ControleDonnees> m_data1;
    TacheFond* m_tache = nullptr;
    std::unique_ptr<ExecutionRenumerotation> m_execution;
    std::function<void(bool)> m_apres;
    Tache m_occupation;
    std::unique_ptr<Sablier> m_sablier; // from the click to the run's end
    Mode m_mode = Mode::Deroule;

    ListeLecteurs* m_drive1 = nullptr;
    ListeDossiers *m_dir1 = nullptr, *m_dir2 = nullptr;
    ListeFichiers *m_file1 = nullptr, *m_file2 = nullptr;
    QGroupBox *m_frame2 = nullptr, *m_frame3 = nullptr, *m_frame4 = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text3 = nullptr, *m_text4 = nullptr, *m_text5 = nullptr;
    QPushButton *m_command1 = nullptr, *m_command2 = nullptr, *m_command4 = nullptr, *m_command5 = nullptr,
                *m_command6 = nullptr, *m_plus = nullptr, *m_moins = nullptr;
    QListWidget *m_list1 = nullptr, *m_list2 = nullptr;
    QRadioButton* m_option1[3] = {nullptr, nullptr, nullptr};
    QScrollBar* m_hscroll1 = nullptr;
    QLabel *m_label2 = nullptr, *m_label3 = nullptr, *m_label5 = nullptr, *m_image1 = nullptr;
    EtiquetteVue* m_vue1 = nullptr; // the picture of Image1, decoded off the window's thread
    QLabel* m_label6[2] = {nullptr, nullptr};
    QTextEdit* m_text2 = nullptr;
    QProgressBar* m_progression = nullptr;
};
