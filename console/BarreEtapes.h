#pragma once
#include <QColor>
#include <QWidget>
#include <optional>
#include <utility>

// The console's progress bar of the steps (`Picture1`): a scale from 0 to
// the number of entries across, and a filled part from 0 to the current
// step + 1 in the bar's colour over the window's background, and, over it,
// an optional mark between two points of the scale. A scale of 0 or less
// draws nothing. Drawing what is already drawn paints nothing again.
class BarreEtapes : public QWidget {
    Q_OBJECT
public:
    explicit BarreEtapes(QWidget* parent = nullptr);

    // Clears the bar, then fills from 0 to `etape` + 1 on a scale of `max`.
    void dessiner(int etape, int max, const QColor& couleur);
    void effacer();
    // A mark filled with `couleur` over the whole height, from `de` to `a`
    // on the current scale, until the bar is drawn again. A mark that is
    // not a finite span or lies wholly outside the scale is not drawn.
    void marquer(double de, double a, const QColor& couleur);

    // The mark drawn, on the scale; no value when none is.
    std::optional<std::pair<double, double>> marque() const { return m_marque; }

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
    std::optional<std::pair<double, double>> m_marque;
    QColor m_couleurMarque;
};
