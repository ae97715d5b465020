/*
 * Counts live Occupations in m_occupe; closeEvent defers while the count is above zero, and the
 * last destructor replays the close.
 */
#include "FenetreOccupee.h"

#include <QCloseEvent>

FenetreOccupee::Occupation::Occupation(FenetreOccupee* fenetre)
    : m_fenetre(fenetre)
{
    if (++fenetre->m_occupe == 1)
        fenetre->occupationChangee(true);
}

FenetreOccupee::Occupation::~Occupation()
{
    if (!m_fenetre)
        return;
    if (--m_fenetre->m_occupe > 0)
        return;
    m_fenetre->occupationChangee(false);
    if (m_fenetre->m_fermetureDemandee)
        QMetaObject::invokeMethod(m_fenetre.data(), &QWidget::close, Qt::QueuedConnection);
}

void FenetreOccupee::closeEvent(QCloseEvent* evenement)
{
    if (m_occupe > 0) {
        if (!m_fermetureDemandee) {
            m_fermetureDemandee = true;
            arreterTravail();
            Q_EMIT arretDemande();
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
