#pragma once
#include "DispositionBandeau.h"
#include "ImagesBandeau.h"
#include "SourisLecteur.h"

#include <QFrame>
#include <QPixmap>
#include <QPoint>
#include <array>

class GestesSouris;
class QLabel;

// The control strip of the player's main window, a widget of its own (the
// frame "F"): its picture buttons, page label and entry counter, in its full
// or reduced layout, and the strip's own tooltip FraTTT, which it lays on
// the main window just above itself.
//
// Which layout is shown is told by Help: shown means full. Each layout has
// its own place (FLeftAgr/FTopAgr and FLeftRed/FTopRed, in twips), moved
// with the arrow keys in move mode and kept in the settings section
// "Positions" by EnregistrePositions. The place is held in twips, so that
// moves of 20 twips keep their exact value whatever the screen's resolution.
//
// Under the pointer a picture button takes its hover picture (ImaSO), and
// Plus and Moins a border; the tooltip then shows the button's help just
// above the strip. A hover acts only when the pointer's x differs from the
// last one seen (XTTT) and the tooltip does not already show that help, so
// a pointer resting or moving over the same button changes nothing. The
// picture buttons have no picture until the first RetablitIcones.
//
// The strip answers the pointer itself; a press, a click or a double click
// on it is told by the signal `geste`, which the main window turns into an
// action.
class BandeauLecteur : public QFrame {
    Q_OBJECT
public:
    // Builds the strip and its tooltip on the main window `fenetre`.
    explicit BandeauLecteur(QWidget* fenetre);

    bool complet() const;
    void AfficheMenu(bool complet);
    void RetablitIcones(int code);
    void EffaceCadres();
    void PlaceBulle(int x);
    void EnregistrePositions();

    // The pointer moved to `x` twips inside a control of the strip, or over
    // the strip's background (Bandeau).
    void survol(CibleSouris cible, int x);

    // The strip's place, screen twips.
    QPoint position() const { return m_position; }
    void placer(QPoint position);
    // Moves the strip by (dx, dy) twips.
    void deplacer(int dx, int dy);
    // The place of the strip becomes the place of the layout shown.
    void notePosition();
    // The places of the two layouts, twips.
    void definirPlaces(QPoint complete, QPoint reduite);

    QLabel* bouton(CibleSouris cible) const;
    // The page label shows `texte`, whole: a name longer than the label's
    // four characters is written smaller.
    void afficherPage(const QString& texte);

    QLabel* Plus = nullptr;
    QLabel* Moins = nullptr;
    QLabel* Help = nullptr;
    QLabel* Montre = nullptr;
    QLabel* Page = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QFrame* Line1 = nullptr;
    QFrame* FraTTT = nullptr;
    QFrame* Shape1 = nullptr;
    QLabel* LTTT = nullptr;
    // The picture buttons at rest and under the pointer, by their picture
    // index (see ImagesBandeau), at the buttons' sizes. They are drawn when
    // first asked for: the strip shows after the first view, which then
    // waits neither for them nor for the fonts their captions load.
    const QPixmap& ImaCl(int index);
    const QPixmap& ImaSO(int index);
    int XTTT = 0;
    int FLeftRed = 0;
    int FLeftAgr = 0;
    int FTopRed = 0;
    int FTopAgr = 0;

signals:
    // A press, click or double click on the strip or one of its controls.
    void geste(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton);
    // The pointer moved over the strip or one of its controls.
    void survole(CibleSouris cible);

private:
    void dessinerImages();
    std::array<QPixmap, ImagesBandeau::nombre> m_imaCl;
    std::array<QPixmap, ImagesBandeau::nombre> m_imaSO;
    bool m_images = false;
    QFont m_policePage; // the page label's own font
    void survolImage(const DispositionBandeau::Controle& c, int x);
    void survolCadre(const DispositionBandeau::Controle& c, int x);
    void survolPage(const DispositionBandeau::Controle& c, int x);
    void montreBulle(const QString& aide, int x);

    QWidget* m_fenetre;
    GestesSouris* m_gestes = nullptr;
    QPoint m_position;
};
