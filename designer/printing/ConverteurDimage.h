#pragma once
#include "CopieFichier.h"
#include "EcrivainJpeg.h"
#include "FenetreOccupee.h"
#include "FJPG.h"

#include <QIcon>
#include <QImage>
#include <QFuture>
#include <QPointer>
#include <functional>

class EtiquetteVue;
class ListeFichiers;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class VoletFichiers;

// The capture window ("Capturation d'impression écran"): turns a screen
// print into a course view and prepares view files for the player. It
// covers the screen, without a border. The capture (the clipboard's
// picture, or the screen taken through Qt) lies in the crop box; four bars
// frame it (CadrageCapture), "Garde" keeps the framed part in a private
// temporary file and shows the saving panel, which saves it as a bitmap
// view in the folder chosen, previews any file of that folder with its
// size, opens it in a paint program or its own program (never through a
// shell), brings it to 1024 x 719 pixels (AjustementVue) and converts it
// to JPEG (FJPG). Every file is replaced only once the new one is whole: a
// full disk says so and leaves the old file; a file that is no picture is
// never written over.
//
// The framing and the JPEG quality are kept in the designer's settings
// (section "Pos": "Comp", "Imax", "Imay", "HautPic", "LargPic"), read at
// opening and written when the window closes. Closing, by "Retour" or
// otherwise, deletes the temporary file, shows the main window again and
// has it re-read its list of views. The window deletes itself when it closes.
// The reads and writes of files run off the window's thread, on copies of
// what they need; the window's destruction does not wait for one under
// way, which ends on its own (TravauxOrphelins) and shows nothing.
class ConverteurDimage : public FenetreOccupee {
    Q_OBJECT
public:
    // What the window takes from the main window: the main window itself
    // (hidden by the caller, shown again at the end), the drive and the
    // views folder it shows (Windows form), the picture of its save button,
    // and the re-reading of its list of views.
    struct LienPrincipale {
        QPointer<QWidget> fenetre;
        QString dossierVues;
        QIcon iconeEnr;
        std::function<void()> rafraichirVues;
    };

    explicit ConverteurDimage(LienPrincipale lien, QWidget* parent = nullptr);
    ~ConverteurDimage() override;

    // The opening steps, then the window shown maximised.
    void charger();

    // The private file that holds the frame kept (native path).
    static QString fichierTemporaire();

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void construire();
    QPushButton* bouton(const QString& nom, const QString& texte, const QString& bulle = QString());
    double tppX() const;
    double tppY() const;

    // Framing.
    void changeGauche();
    void changeHaut();
    void changeLargeur();
    void changeHauteur();
    void montreTaille();
    void reinitialise();
    void chargePressePapier();
    void captureEcran();
    void montreCapture(const QImage& capture);
    void garde();
    // The saving panel.
    void enregistre();
    void choisitFichier();
    // Loads the selected file off the window's thread (EtiquetteVue: a newer
    // choice drops an older load); false when nothing was started.
    bool chargeFichier(bool viderNom);
    void montreFichier(const QString& chemin, const QImage& image);
    void redimensionne();
    // The end of "Enregistre": the error told, or the saved view shown.
    void montreEnregistrement(const QString& nom, CopieFichier::Resultat r, const QString& erreur, bool gardeLue);
    void montreAjustement(const QString& nom, CopieFichier::Resultat r, const QString& erreur, const QImage& relue);
    void lancePaint();
    void ouvreAvecLogiciel();
    void convertit();
    void montreConversion(const FJPG::Bilan& bilan, const QString& texteQualite);
    EcrivainJpeg::Echantillonnage echantillonnage() const;
    // Runs `travail` off the window's thread under the hourglass, then
    // `suite` with its result on the window's thread (not when a close came
    // meanwhile: the window then closes once the work is whole). False, with
    // a beep, while another such work runs.
    template <typename T>
    bool horsFenetre(std::function<T()> travail, std::function<void(const T&)> suite);
    // Leaving.
    void partir() override;

    LienPrincipale m_lien;
    QImage m_capture;
    // The selected file's picture (`Pictur1`), and the file it came from:
    // empty when the selected file could not be read.
    QImage m_pictur1;
    QString m_cheminPictur1;
    // The background of the resized views (`Picture2`).
    QColor m_fond = Qt::white;
    FJPG m_fjpg;
    // The work running off the window's thread, if any.
    QFuture<void> m_travail;
    bool m_travailEnCours = false;
    // The selected file's load under way: the window's occupation, and
    // whether the name typed is cleared once it shows.
    FenetreOccupee::Tache m_occupationVue;
    bool m_viderNom = false;

    QWidget* m_picture1 = nullptr;
    QLabel* m_image1 = nullptr;
    QWidget* m_frame2 = nullptr;
    QScrollBar *m_hScroll1 = nullptr, *m_vScroll1 = nullptr, *m_hScroll2 = nullptr, *m_vScroll2 = nullptr;
    QLabel *m_label3 = nullptr, *m_label2 = nullptr, *m_label4 = nullptr;
    QPushButton *m_command4 = nullptr, *m_command1 = nullptr, *m_captureEcran = nullptr, *m_gardeImage = nullptr,
                *m_command3 = nullptr;
    QGroupBox* m_frame1 = nullptr;
    VoletFichiers* m_volet1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr;
    QPushButton *m_command2 = nullptr, *m_lancePaint = nullptr, *m_command6 = nullptr, *m_command5 = nullptr,
                *m_command7 = nullptr, *m_maske = nullptr;
    QLabel *m_label1 = nullptr, *m_image2 = nullptr, *m_label7 = nullptr;
    EtiquetteVue* m_vue2 = nullptr;
    QRadioButton *m_fondBlanc = nullptr, *m_fondNoir = nullptr;
    QComboBox* m_echantillonnage = nullptr;
};
