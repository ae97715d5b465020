#pragma once
#include <QLabel>
#include <QPointer>

// The full-screen picture of the renumbering tool: a borderless maximised
// window that draws the picture at its own size from its top left corner.
// A click anywhere closes it and shows the window it came from again, as
// that window was left. It deletes itself when it closes.
class AFFREN : public QLabel {
    Q_OBJECT
public:
    AFFREN(const QPixmap& image, QWidget* retour);

protected:
    void mousePressEvent(QMouseEvent* evenement) override;

private:
    QPointer<QWidget> m_retour;
};
