#pragma once
#include <QCheckBox>

// A check box whose caption wraps over several lines inside its width
// (a narrow column with a long caption); a click on the caption ticks it
// as on the box. `relache` tells that a mouse button was released over it,
// after a left click has ticked or cleared it; the keyboard never sends it.
class CaseMultiligne : public QCheckBox {
    Q_OBJECT
public:
    explicit CaseMultiligne(const QString& texte, QWidget* parent = nullptr);

Q_SIGNALS:
    void relache();

protected:
    void paintEvent(QPaintEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    bool hitButton(const QPoint& position) const override;
};
