#include "FenetreOccupee.h"

#include <QCloseEvent>

FenetreOccupee::Occupation::Occupation(FenetreOccupee* fenetre)
    : m_fenetre(fenetre)
{
    ++fenetre->m_occupe;
}

FenetreOccupee::Occupation::~Occupation()
{
    if (!m_fenetre)
        return;
    if (--m_fenetre->m_occupe == 0 && m_fenetre->m_fermetureDemandee)
        QMetaObject::invokeMethod(m_fenetre.data(), &QWidget::close, Qt::QueuedConnection);
}

void FenetreOccupee::closeEvent(QCloseEvent* evenement)
{
    if (m_occupe > 0) {
        if (!m_fermetureDemandee) {
            m_fermetureDemandee = true;
            arreterTravail();
        }
        evenement->ignore();
        return;
    }
    partirUneFois();
    evenement->accept();
}

void FenetreOccupee::partirUneFois()
{
    if (m_parti)
        return;
    m_parti = true;
    partir();
}
