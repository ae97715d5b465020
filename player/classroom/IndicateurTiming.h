#pragma once
#include <QFrame>

class QLabel;

// The timing indicator PTiming: a box of 300 x 300 twips in the bottom left
// corner holding the disc Rond, green at first, that tells whether the
// course is on time. A click shows or hides the disc; the box stays and
// keeps taking clicks.
class IndicateurTiming : public QFrame {
    Q_OBJECT
public:
    explicit IndicateurTiming(QWidget* parent);

    static constexpr int cote = 300;

    // The disc's fill colour.
    void colorer(const QColor& couleur);
    QColor couleur() const { return m_couleur; }
    // The box takes the window's background colour.
    void fondDe(const QWidget& fenetre);

    QLabel* Rond = nullptr;

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    QColor m_couleur;
};
