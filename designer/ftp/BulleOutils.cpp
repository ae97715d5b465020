/*
 * Builds one hidden tooltip frame with a boxed, centred label inside a window, then places, shows
 * and hides it as events on toolbar images are passed to suivre. The frame is a child of the
 * window, so its corner is worked out in window coordinates from the image's and its frame's
 * positions. The label is reachable through etiquette for other texts.
 */
#include "BulleOutils.h"
#include "CouleurBGR.h"
#include "Twips.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QVariant>

BulleOutils::BulleOutils(QWidget* fenetre)
    : m_fenetre(fenetre)
    , m_ttt(new QFrame(fenetre))
{
    m_ttt->setObjectName(QStringLiteral("ttt"));
    m_ttt->setFrameShape(QFrame::NoFrame);
    m_ttt->setAutoFillBackground(true);
    QPalette fond = m_ttt->palette();
    fond.setColor(QPalette::Window, CouleurBGR::versQColor(0xC0FFFF));
    m_ttt->setPalette(fond);
    // A fixed size of 3690 by 300 twips; the label fills it, so long tags are cut.
    m_ttt->resize(Twips::versPixels(QSize(3690, 300)));
    m_LTTT = new QLabel(m_ttt);
    m_LTTT->setObjectName(QStringLiteral("LTTT"));
    m_LTTT->setFrameShape(QFrame::Box);
    m_LTTT->setAlignment(Qt::AlignCenter);
    m_LTTT->setGeometry(m_ttt->rect());
    m_ttt->hide();
}

void BulleOutils::montrer(QWidget* bouton, bool bornee)
{
    // An image without a "Tag" property shows an empty box.
    m_LTTT->setText(bouton->property("Tag").toString());
    const QWidget* cadre = bouton->parentWidget();
    // The image's position in its frame plus the frame's, 500 twips lower so the box sits under
    // the image.
    QPoint coin(cadre->x() + bouton->x(), cadre->y() + bouton->y() + Twips::versPixels(500));
    // Kept inside the window.
    if (bornee && coin.x() + m_LTTT->width() > m_fenetre->width())
        coin.setX(m_fenetre->width() - m_LTTT->width());
    m_ttt->move(coin);
    m_ttt->show();
    // Raised so that sibling widgets do not cover it.
    m_ttt->raise();
}

void BulleOutils::cacher()
{
    m_ttt->hide();
}

void BulleOutils::suivre(QWidget* bouton, const QEvent& evenement, bool bornee)
{
    const QEvent::Type type = evenement.type();
    if (type == QEvent::MouseMove)
        montrer(bouton, bornee);
    else if (type == QEvent::MouseButtonPress || type == QEvent::Leave || type == QEvent::Hide)
        cacher();
}

void BulleOutils::lever()
{
    m_ttt->raise();
}
