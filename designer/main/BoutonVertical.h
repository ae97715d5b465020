#pragma once
#include <QPushButton>

class QFontMetrics;

// A tall, narrow push button whose caption is written one letter under
// another, so that it shows whole in the width of one letter (the editor's
// save buttons "UP  DATE" and "AJOUTE", standing beside the text in a
// column one letter wide). A blank in the caption leaves half a line.
class BoutonVertical : public QPushButton {
    Q_OBJECT
public:
    explicit BoutonVertical(const QString& texte, QWidget* parent = nullptr);

    // The room the caption takes in `fm`: the widest letter across, the
    // letters' lines (and half lines for blanks) down.
    static QSize tailleLegende(const QFontMetrics& fm, const QString& texte);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* evenement) override;
};
