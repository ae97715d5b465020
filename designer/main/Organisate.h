#pragma once
#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <memory>

class EditeurDeroule;
class InstanceUnique;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// The course designer's main window: start-up, its settings and exit, and
// the course sequence editor (course-file lists, course list, available
// views, picture, save and views-folder frames). The editing rules live in
// EditeurDeroule and RenommageVue; this window shows them and asks the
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
    QString db;
    QString CheminProg;
    QString CheminImage;
    double TX = 12255;
    double TY = 5970;
    bool TestEnRoute = false;
    // The picture on show in `Vue` (null when none).
    QImage imageVue() const { return m_image; }

    // Opens the course file named on the command line.
    void OuvreLigneCommande(const QString& ligne);
    // Reads the open course file into the course list (`FichierSQD`).
    void LitDeroule();
    // Writes the course to the path of the save frame.
    void EcritDeroule();
    // Clears the view area and shows the position.
    void EffaceVue();

Q_SIGNALS:
    // The program is to end (the window is closed already).
    void programmeTermine();

protected:
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString());
    QLabel* etiquette(const QString& nom, const QString& texte = QString());
    // A hidden frame holding a text box, a note and "Confirmation" and "&Abandon".
    struct NomsCadre {
        QString cadre, titre, boite, confirmation, abandon, etiquette, note;
    };
    QGroupBox* cadreConfirmation(const NomsCadre& noms, QLineEdit*& boite, QPushButton*& confirmation,
                                 QPushButton*& abandon);

    // Course-file lists.
    void changeLecteur(QChar lettre);
    void changeDossier(const QString& dossier);
    void cliqueFichier();
    // Available views and course list.
    void choisitVue();
    void afficheLigne();
    void montreListe();
    void montrePosition();
    void montreImage(const QString& chemin);
    void effaceImage();
    void photo(bool estPhoto, bool depuisListe);
    // Building the sequence.
    void insere();
    void retire();
    void renomme();
    void cliqueText2();
    // View files on disk.
    void renommeImage();
    void supprimeImage();
    // Saving and the lock.
    void sauve();
    void confirme();
    void abandonne();
    void deverrouille();
    void montreMarque(bool modif);
    // Views folder.
    void cliqueChemin();
    void confirmeChemin();
    void rafraichitListes();
    void afficheChemin(const QString& chemin);
    bool pointeVues(const QString& chemin);
    // Tooltips and exit.
    void basculeBulles();
    void quitte();
    void terminer();
    void enregistreBulles();
    bool bullesRangees() const;

    EditeurDeroule* m_editeur = nullptr;
    std::unique_ptr<InstanceUnique> m_instance;
    QImage m_image;
    bool m_termine = false;
    bool m_remplissage = false;

    ListeLecteurs* m_drive1 = nullptr;
    ListeDossiers* m_dir1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    ListeFichiers* m_file2 = nullptr;
    QListWidget* m_list1 = nullptr;
    QLabel *m_label11 = nullptr, *m_label10 = nullptr;
    QLabel *m_label1 = nullptr, *m_label2 = nullptr, *m_line2 = nullptr, *m_label14 = nullptr;
    QLabel* m_prev[3] = {nullptr, nullptr, nullptr};
    QLabel *m_labChem = nullptr, *m_label5 = nullptr, *m_vue = nullptr, *m_iweb = nullptr;
    QWidget* m_label7 = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr, *m_text4 = nullptr, *m_chem = nullptr, *m_text5 = nullptr;
    QPushButton *m_renom = nullptr, *m_supp = nullptr, *m_inser = nullptr, *m_renImage = nullptr,
                *m_supressionImage = nullptr, *m_enr = nullptr, *m_conf = nullptr, *m_abandon = nullptr,
                *m_deblok = nullptr, *m_command7 = nullptr, *m_command6 = nullptr, *m_command2 = nullptr,
                *m_q = nullptr, *m_prog = nullptr, *m_btTest = nullptr, *m_cre = nullptr, *m_command17 = nullptr,
                *m_cTexte = nullptr, *m_command8 = nullptr, *m_command9 = nullptr, *m_command16 = nullptr,
                *m_command13 = nullptr, *m_cLivreDuMaitre = nullptr, *m_bCapture = nullptr;
    QCheckBox* m_check1 = nullptr;
    QGroupBox *m_frame2 = nullptr, *m_frame4 = nullptr;
    QFrame *m_fraNote = nullptr, *m_frame5 = nullptr;
    QTextEdit* m_textA = nullptr;
};
