#pragma once
#include "Impression.h"
#include "Sablier.h"

#include <QDialog>
#include <QList>
#include <QStringList>
#include <functional>
#include <optional>

class CadreImpression;
class ImagesPlanche;
class QLabel;
class QPushButton;
class QRadioButton;
class VisioMain;

// The contact sheets "Impression d'aperçu" of the course shown in the
// preview: six views a sheet, one sheet shown at a time, the sheet shown
// or every sheet printed, each sheet a print job of its own. Pictures are
// decoded away from the window's thread, reduced: a place shows a light
// frame until its picture comes back, and a crossed frame (on paper too)
// when its entry names no readable picture. A run decodes the next sheet's
// pictures while it prints one, shows its progress, and "&Stoppe
// l'impression" ends it before the next sheet. Shown modal over the
// preview; it reads the preview's course when it opens and writes nothing.
class ImpAperC : public QDialog {
    Q_OBJECT
public:
    // `fichierConcepteur`: the course file selected in the designer's list,
    // named in the footer when the preview's own list has none selected.
    ImpAperC(VisioMain* apercu, const QString& fichierConcepteur);

    QString Chemin;
    int NbPages = 1;
    int P = 1;

    // Shows sheet `page` (from 0); its pictures follow as they are decoded.
    void affichePage(int page);
    // Whether the sheet shown still waits for pictures.
    bool chargementEnCours() const;
    // Prints the sheet shown as one job, once its paper pictures are
    // decoded (the window's events run meanwhile, with the busy pointer),
    // then calls `fin` with the result, at once when the pictures are
    // there. A stop asked for while it waits prints nothing (`fin` with
    // Imprime); the window closed meanwhile, `fin` is never called.
    void PrintPage(const std::function<void(Impression::Resultat)>& fin);
    // Prints every sheet, from the first to the last.
    void imprimeTout();

    // The size a place's picture is decoded at for paper (about 300 dots an
    // inch on the page).
    static QSize taillePapier();

Q_SIGNALS:
    // Every picture of the sheet shown has come back.
    void plancheAffichee();
    // A run (one sheet or all) has ended.
    void impressionFinie();

protected:
    void reject() override;

private:
    void montrePlace(int k);
    // The paper pictures of sheet `page`, started when they are not yet.
    ImagesPlanche* papier(int page);

    VisioMain* m_apercu;
    QString m_fichierConcepteur;
    QStringList m_list1;
    CadreImpression* m_cadre = nullptr;
    ImagesPlanche* m_ecran = nullptr;
    ImagesPlanche* m_papier[2] = {nullptr, nullptr};
    std::optional<Sablier> m_sablierImages; // while a print waits for its pictures
    QList<QRadioButton*> m_page;
    QList<QLabel*> m_image;
    QList<QLabel*> m_labIm;
    QLabel *m_label1 = nullptr, *m_label2 = nullptr;
    QPushButton *m_command2 = nullptr, *m_command3 = nullptr, *m_command1 = nullptr;
};
