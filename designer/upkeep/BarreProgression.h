#pragma once
#include <QList>
#include <QWidget>

// The update tool's progress bar: the width stands for the number of files
// of the last comparison, and each file copied fills its own cell, from
// left to right, in the highlight colour.
class BarreProgression : public QWidget {
    Q_OBJECT
public:
    explicit BarreProgression(QWidget* parent = nullptr);
    // Fills cell `i` of a bar of `cellules` cells; nothing when the scale is
    // not positive or the cell lies outside it.
    void dessine(int i, double cellules);
    void effacer();
    // The cells filled, in the order they were.
    QList<int> cellules() const { return m_cellules; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QList<int> m_cellules;
    double m_echelle = 0;
};
