#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QRadioButton;
class SerieImpression;
class VisioMain;

// The contact sheets "Impression d'aperçu" of the course shown in the
// preview: six views a sheet, one sheet shown at a time, the sheet shown
// or every sheet printed, each sheet a print job of its own. A run of
// every sheet shows its progress and "&Stoppe l'impression" ends it before
// the next sheet. Shown modal over the preview; it reads the preview's
// course when it opens and writes nothing.
class ImpAperC : public QDialog {
    Q_OBJECT
public:
    // `fichierConcepteur`: the course file selected in the designer's list,
    // named in the footer when the preview's own list has none selected.
    ImpAperC(VisioMain* apercu, const QString& fichierConcepteur);

    QString Chemin;
    int NbPages = 1;
    int P = 1;

    // Shows sheet `page` (from 0).
    void affichePage(int page);
    // Prints the sheet shown as one job.
    void PrintPage();
    // Prints every sheet, from the first to the last.
    void imprimeTout();

protected:
    void reject() override;

private:
    VisioMain* m_apercu;
    QString m_fichierConcepteur;
    QStringList m_list1;
    SerieImpression* m_serie = nullptr;
    QList<QRadioButton*> m_page;
    QList<QLabel*> m_image;
    QList<QLabel*> m_labIm;
    QList<QImage> m_images;
    QLabel *m_label1 = nullptr, *m_label2 = nullptr;
    QPushButton *m_command2 = nullptr, *m_command3 = nullptr, *m_command4 = nullptr, *m_command1 = nullptr;
};
