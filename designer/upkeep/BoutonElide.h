#pragma once
#include <QPushButton>

// A push button whose size does not follow its caption: it asks the layout
// for the room of a reference caption given at construction, whatever
// caption it shows later, so that a long caption never widens its column
// nor squeezes its neighbours. A caption longer than the button is drawn
// cut, its end replaced by "…"; text() stays the whole caption.
class BoutonElide : public QPushButton {
    Q_OBJECT
public:
    explicit BoutonElide(const QString& legendeReference, QWidget* parent = nullptr);

    // The room of the reference caption, as a push button measures it.
    QSize sizeHint() const override;
    // What the button draws: its caption, or the caption cut to its width.
    QString texteAffiche() const;

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QString m_reference;
};
