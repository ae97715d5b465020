#pragma once
#include <QColor>
#include <QWidget>

// The console's progress bar of the steps (`Picture1`): a scale from 0 to
// the number of entries across, and a filled part from 0 to the current
// step + 1 in the bar's colour over the window's background. A scale of 0
// or less draws nothing.
class BarreEtapes : public QWidget {
    Q_OBJECT
public:
    explicit BarreEtapes(QWidget* parent = nullptr);

    // Clears the bar, then fills from 0 to `etape` + 1 on a scale of `max`.
    void dessiner(int etape, int max, const QColor& couleur);
    void effacer();

    // What is drawn: the filled units and the scale (0 when nothing is).
    double rempli() const { return m_rempli; }
    int echelle() const { return m_max; }
    QColor couleur() const { return m_couleur; }

Q_SIGNALS:
    void doubleClic();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    double m_rempli = 0;
    int m_max = 0;
    QColor m_couleur;
};
