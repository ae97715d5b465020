#pragma once
#include <QList>
#include <QObject>
#include <QRect>
#include <QSize>

class BarreTexte;
class Pendule;
class QLabel;
class QPushButton;
class QTextEdit;

// The three layouts of the designer's main window around the view-text
// editor, all in twips within the window:
// - normal: the picture frame `Fvue` at 75, 5250 (8490 by 5760), the editor
//   `TextA` at 12255, 5970 (2715 by 4725) with its toolbar `Frame3` just
//   above and "UP  DATE" and "AJOUTE" stacked at its right;
// - large picture (`BigVue`): `Vue` fills the window but its bottom 900
//   twips, `Fvue` the screen, the strip `Picture1` covers the bottom, the
//   editor sits in the lower right corner and Shift+arrows move it by a
//   third of the screen;
// - large text (`Check2` ticked): the editor takes the place of the
//   course-file lists `Frame1`, its toolbar in its lower right corner, and
//   the clock runs; the editor and its save buttons stop short of the
//   course list `List1`, which stays in full view, and the columns the
//   large text lies over (the available views, the insertion strip) are
//   hidden while it lasts, so that no piece of them shows beside it.
// A left press or a double click on `Vue` switches the large picture; any
// other press asks for the picture to be read again (rechargeImage).
class DispositionEditeur : public QObject {
    Q_OBJECT
public:
    struct Controles {
        QWidget* fenetre = nullptr;
        QTextEdit* textA = nullptr;
        BarreTexte* frame3 = nullptr;
        QPushButton* command18 = nullptr;
        QPushButton* command19 = nullptr;
        QWidget* frame1 = nullptr;
        QWidget* fvue = nullptr;
        QLabel* vue = nullptr;
        QWidget* picture1 = nullptr;
        Pendule* pendule = nullptr;
        QWidget* list1 = nullptr;
        // The columns between the lists and the course list.
        QList<QWidget*> colonnes;
    };

    // Where PlaceTexte puts the editor, its toolbar and the save buttons.
    struct Placement {
        QRect editeur, barre, command18, command19;
    };
    // The placement for the editor's corner (tx, ty): normal size, or with
    // `grand` the size of `frame1` less the width of the buttons.
    static Placement place(int tx, int ty, bool grand, const QRect& frame1, const QSize& barre, int largeurBouton);

    // The frame the large text is computed from, in twips: at the place of
    // the course-file lists `frame1`, and at least as large as they were
    // designed (8490 by 4200), which the window's own layout of the lists
    // may have narrowed; but never reaching `droite` (the course list's
    // left edge), so that the editor and its save buttons (place()) leave
    // the course list uncovered.
    static QRect cadreGrandTexte(const QRect& frame1, int droite);

    explicit DispositionEditeur(const Controles& controles, QObject* parent = nullptr);

    double TX = 12255;
    double TY = 5970;
    bool BigVue() const { return m_bigVue; }
    int SelA() const { return m_selA; }
    // The last placement, in twips.
    const Placement& placement() const { return m_placement; }

    // Places the editor, its toolbar (shown with the editor) and the save buttons.
    void PlaceTexte(bool grand);
    // The normal layout at start-up.
    void initialise();
    // Switches between the normal and the large-picture layout, leaving the
    // large text first.
    void BasculeGrandeVue();
    // What the release of `Check2` does, once the box has changed state.
    void basculeGrandTexte();

Q_SIGNALS:
    void rechargeImage();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void placeVueNormale();
    void placeVueGrande();
    QRect frame1Twips() const;
    void cadreVue(bool blanc);
    void deplace(int codeVirtuel, Qt::KeyboardModifiers modificateurs);
    // Hides the columns the large text lies over, or shows them again.
    void couvreColonnes(bool couvrir);

    Controles m_c;
    Placement m_placement;
    bool m_bigVue = false;
    int m_selA = 0;
    bool m_deplace = false;
    QList<QWidget*> m_couvertes;
};
