#pragma once
#include <QFont>
#include <QLabel>

// A label that keeps its whole text on show in its width: its own font
// when the text fits, else the same font made smaller (PoliceAjustee), fitted
// again whenever the text or the width changes. The text is shown as plain
// text; the font given by setFont is the largest it uses.
class EtiquetteAjustee : public QLabel {
    Q_OBJECT
public:
    explicit EtiquetteAjustee(QWidget* parent = nullptr);

    void setTexte(const QString& texte);
    // The font the text is fitted from.
    void setPoliceDeBase(const QFont& police);

protected:
    void resizeEvent(QResizeEvent* evenement) override;

private:
    void ajuster();

    QFont m_base;
};
