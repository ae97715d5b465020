#pragma once
#include <QWidget>

// The bar of a folder transfer ("Pprog"): light grey, filled in dark blue
// from the left over the part done, the percentage written from a little
// left of the middle, black below half and white from half on. It keeps
// what it shows until cleared.
class BarreTransfert : public QWidget {
    Q_OBJECT
public:
    explicit BarreTransfert(QWidget* parent = nullptr);

    // Empty bar, no percentage.
    void effacer();
    void afficher(double fait, int total);

    double part() const { return m_part; }
    QString texte() const { return m_texte; }
    QColor couleurTexte() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    double m_part = 0;
    QString m_texte;
};
