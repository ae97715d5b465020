/*
 * Shows a picture in its own borderless window; a click closes it and shows the window it came
 * from again.
 */
#include "AFFREN.h"

#include <QMouseEvent>

AFFREN::AFFREN(const QPixmap& image, QWidget* retour)
    : QLabel(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , m_retour(retour)
{
    setObjectName(QStringLiteral("AFFREN"));
    setWindowTitle(QStringLiteral("Form1"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setPixmap(image);
}

void AFFREN::mousePressEvent(QMouseEvent* evenement)
{
    evenement->accept();
    if (m_retour)
        m_retour->show();
    close();
}
