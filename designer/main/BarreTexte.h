#pragma once
#include <QFrame>
#include <QList>

class QAbstractButton;
class QLabel;
class QToolButton;

// The toolbar `Frame3` of the view-text editor, a borderless frame of 2955
// by 735 twips: the formatting images `RTB(0)` to `RTB(7)` (left to right
// 0, 1, 4, 7, 2, 3, 6, then `LabINS`, `Check2` and 5 at the right), the
// pressed mark `Maske`, and below them the palette `RTC(0)` to `RTC(15)`,
// built by InitCouleurs. It only shows and reports: a press on an image
// (appui), a click on a swatch (couleurChoisie), the release of `Check2`
// (grandTexte); the editor and the layouts act on them.
class BarreTexte : public QFrame {
    Q_OBJECT
public:
    explicit BarreTexte(QWidget* parent = nullptr);

    // Builds the palette: `RTC(0)` takes colour 0, swatches 1 to 15 are
    // created beside it (left 15 + 180 x i) with their colours and shown.
    void InitCouleurs();
    // `RTB(6)` takes the picture of a remembered format (`ImRes(0)`).
    void marqueMemoire();
    bool memoireMarquee() const { return m_memoireMarquee; }
    // The label "INS" of the Insert key.
    QLabel* LabINS() const { return m_labINS; }
    // The large-text switch and its picture (`ImRes(2)` on, `ImRes(3)` off).
    QAbstractButton* Check2() const;
    void montreGrandTexte(bool grand);
    // White in the large layouts, button face in the normal one.
    void setBlanc(bool blanc);

Q_SIGNALS:
    void appui(int index);
    void couleurChoisie(int index);
    void grandTexte();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void encadre(QLabel* image);

    QList<QLabel*> m_rtb;
    QList<QLabel*> m_rtc;
    QLabel* m_maske = nullptr;
    QLabel* m_labINS = nullptr;
    QToolButton* m_check2 = nullptr;
    bool m_memoireMarquee = false;
};
