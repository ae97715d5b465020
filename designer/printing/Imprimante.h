#pragma once
#include <QList>
#include <QWidget>

#include "CadreImpression.h"

class EtiquetteVue;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QLabel;
class QPushButton;

// The picture printing window "Impression": the files of a folder (at
// opening the views folder of the open course), each name shown whole
// (NomsEntiers), a preview of the file last
// clicked, and "Imprime les vues séléctionnées", which prints the selected
// files in list order, one page (one print job) each, landscape for a
// picture wider than tall and portrait otherwise, stretched to the paper
// less 1000 twips each way. A file that is no picture prints no page; a
// view refused unread (no ordinary file, too big) prints an empty frame
// with the sentence that names it. The preview's picture and each page's
// are decoded off the window's thread, the next page's while one prints. The
// run shows its progress and can be stopped; it prints at most
// CadreImpression::PagesMax files. ferme() is emitted when the window closes; it deletes
// itself then. It writes nothing.
class Imprimante : public QWidget {
    Q_OBJECT
public:
    explicit Imprimante(const QString& dossierVues, QWidget* parent = nullptr);

    // The print run of "Imprime les vues séléctionnées".
    void imprime();

Q_SIGNALS:
    void ferme();
    // A run has ended (printed, stopped, or found no printer).
    void impressionFinie();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void apercu();

    CadreImpression* m_cadre = nullptr;
    QLabel* m_image1 = nullptr;
    EtiquetteVue* m_vue = nullptr; // the preview, decoded off the window's thread
    ListeLecteurs* m_drive1 = nullptr;
    ListeDossiers* m_dir1 = nullptr;
    ListeFichiers* m_file1 = nullptr;
    QPushButton *m_command3 = nullptr, *m_command2 = nullptr;
};
