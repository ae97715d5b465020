#pragma once
#include "FenetreOccupee.h"

#include <QPointer>
#include <functional>

class EtiquetteVue;
class ListeFichiers;
class QLabel;
class QLineEdit;
class QPushButton;
class VoletFichiers;

// The ORMO window ("ORMO Récuperator !!!"): copies views that the outside
// slide program left in a folder into a destination folder, each under a
// view name made of a letter and a page (CopieOrmo), the page going up by 2
// after each copy. Both panes preview the picture clicked. The two folders
// are kept in the designer's settings (section "Chemin", "Chemin1" and
// "Chemin2") at every change. The outside program is never started: the
// window only copies files, and re-reads the folders after a copy, a page
// skip (double click on the page) or a click on its background. The panes'
// pictures are decoded off the window's thread (EtiquetteVue): a newer
// click drops an older decode, and a file refused unread (no ordinary file,
// too big) is named in its pane's empty picture.
//
// A copy that fails says why and leaves the page as it was. Leaving, by
// "Retour" or the title bar, shows the main window again and has it re-read
// its list of views. The window deletes itself when it closes.
class OrmoWMF : public FenetreOccupee {
    Q_OBJECT
public:
    // `principale` is hidden by the caller and shown again when the window
    // closes, then `rafraichirVues` runs.
    OrmoWMF(QWidget* principale, std::function<void()> rafraichirVues, QWidget* parent = nullptr);

    // Takes the saved folders and shows the window, centred on its owner.
    void charger();

    // Settings of the window (the designer's application, section "Chemin").
    static const QString cleSource;
    static const QString cleDestination;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void construire();
    void apercuSource();
    void apercuDestination();
    void copie();
    void sautePage();
    void relire(bool sourceDabord);
    void partir() override;

    QPointer<QWidget> m_principale;
    std::function<void()> m_rafraichirVues;
    // The list index of the source file last clicked.
    int Fic = 0;

    VoletFichiers *m_volet1 = nullptr, *m_volet2 = nullptr;
    ListeFichiers *m_file1 = nullptr, *m_file2 = nullptr;
    QLabel *m_image1 = nullptr, *m_image2 = nullptr;
    // The panes' pictures, decoded off the window's thread.
    EtiquetteVue *m_vue1 = nullptr, *m_vue2 = nullptr;
    QLineEdit *m_text1 = nullptr, *m_text2 = nullptr;
    QPushButton *m_command1 = nullptr, *m_command2 = nullptr;
};
