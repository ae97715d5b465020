#pragma once
#include "ContexteConcepteur.h"
#include "Sablier.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <optional>

class ChargementVue;
class ChargeurVignettes;
class ListeDossiers;
class ListeFichiers;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

// The course preview "Apercu": a course as a grid of up to 42 thumbnails in
// one of twelve arrangements, decoded off this thread at the size of their
// cells; the list shows every file name whole (NomsEntiers) and fills the
// grid from the entry pressed; a cell
// opens its entry full screen (or starts its program); any folder's course
// files can be read in; "Impression" opens the contact sheets over it. It
// reads course files and never writes them. ferme() is emitted when the
// author leaves with "&Retour"; the window deletes itself then.
class VisioMain : public QWidget {
    Q_OBJECT
public:
    explicit VisioMain(const ContexteConcepteur& contexte, QWidget* parent = nullptr);
    ~VisioMain() override;

    QString Chemin;
    bool Photo = true;
    int Nbcol = 6;
    int Nblig = 7;

    // Fills the cells from the entry selected in the list (the first when
    // none is), the selection following the fill to the last entry shown.
    void FillGrid();
    // Sizes and places the cells for Nbcol by Nblig.
    void LayoutGrid();
    // The course's entries as the list holds them.
    QStringList entrees() const;
    // The course file selected in the preview's own file list; empty when none.
    QString fichierChoisi() const;
    // Whether thumbnails are still being decoded.
    bool remplissageEnCours() const;

Q_SIGNALS:
    void ferme();
    // The grid's thumbnails have all come back.
    void grilleRemplie();

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void litCours(const QString& fichier, const QString& messageDefaut);
    void choisitDisposition(int option);
    void ouvreCellule(int k);
    void fermeVue();
    void imprime();
    void retour();
    void vignette(int k, const QImage& image);
    void finRemplissage();

    ContexteConcepteur m_contexte;
    ChargeurVignettes* m_chargeur = nullptr;
    std::optional<Sablier> m_sablier; // while the grid fills
    QList<QLabel*> m_ico;
    QListWidget* m_list1 = nullptr;
    ListeDossiers* m_dir1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QCheckBox* m_check1 = nullptr;
    QLabel* m_label1 = nullptr;
    QList<QRadioButton*> m_option1;
    QPushButton *m_command2 = nullptr, *m_command1 = nullptr;
    QWidget* m_picture1 = nullptr;
    QLabel* m_image1 = nullptr;
    ChargementVue* m_chargement = nullptr; // the full-screen view's decode
    QWidget* m_bande = nullptr;
};
