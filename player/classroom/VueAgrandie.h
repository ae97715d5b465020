#pragma once
#include "CadrageVueAgrandie.h"
#include "Sablier.h"

#include <QWidget>
#include <optional>

class QLabel;
class QPushButton;
class QFrame;
class ChargementVue;
class QImage;

// The preview's enlarged view (Picture1): a picture shown over the whole
// screen, fitted (never enlarged), with the panel Frame1 whose buttons zoom
// it, move it, show it again, or leave the preview. The picture is decoded
// away from the window's thread, at most at twice the screen's size, and
// shown when it is ready; meanwhile the pointer is busy. A name that names
// no picture of the views folder leaves the empty ground, white, or black
// for a photo. Geometry is kept in twips (CadrageVueAgrandie) and shown in
// pixels at the screen's resolution.
class VueAgrandie : public QWidget {
    Q_OBJECT
public:
    explicit VueAgrandie(QWidget* parent);
    ~VueAgrandie() override;

    // Label1 reads the name in capitals; its tag keeps the cell for "R".
    void etiqueter(const QString& nom, int cellule);
    int cellule() const { return m_cellule; }
    // Shows the view of `nom` from the views folder `dossier` (Windows form).
    void montrer(const QString& dossier, const QString& nom);
    // Back to the grid (FermeZoom): the picture dropped, the view hidden.
    void FermeZoom();
    bool chargement() const { return m_attente; }
    const CadrageVueAgrandie& cadrage() const { return m_cadrage; }

    QLabel* Image1 = nullptr;
    QFrame* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command2 = nullptr; // "+"
    QPushButton* Command3 = nullptr; // "--"
    QPushButton* Command4 = nullptr; // "<"
    QPushButton* Command5 = nullptr; // ">"
    QPushButton* Command6 = nullptr; // "^"
    QPushButton* Command7 = nullptr; // "v"
    QPushButton* Command8 = nullptr; // "R"
    QPushButton* Command9 = nullptr; // "Merci"

Q_SIGNALS:
    // "R": the cell kept in Label1's tag, clicked again.
    void revoir(int cellule);
    // "Merci": the view is closed, the preview must close.
    void merci();
    // The picture asked last is on screen (or stays empty).
    void imageAffichee();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    // The picture asked last, decoded (null when none or refused).
    void recue(const QImage& image, const QSize& naturelle);
    void placer();
    void occupe(bool oui);

    CadrageVueAgrandie m_cadrage;
    int m_cellule = -1;
    ChargementVue* m_chargement = nullptr;
    bool m_attente = false;
    std::optional<Sablier> m_sablier;
};
