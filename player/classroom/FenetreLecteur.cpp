#include "FenetreLecteur.h"
#include "HoteFenetres.h"
#include "LargeurTitre.h"
#include "MoniteurLecteur.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>

FenetreLecteur::FenetreLecteur(HoteFenetres& principale, const QString& nom, bool arreteTimer1, bool relanceTimer1)
    : QDialog(principale.fenetre(), cadreDialogue)
    , m_principale(principale)
    , m_relanceTimer1(relanceTimer1)
{
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose);
    if (arreteTimer1)
        principale.arreterMenage();
}

void FenetreLecteur::showEvent(QShowEvent* evenement)
{
    if (!evenement->spontaneous()) {
        LargeurTitre::elargir(this);
        if (m_place)
            move(*m_place);
        else if (!testAttribute(Qt::WA_Moved))
            MoniteurLecteur::centrer(this, m_principale.fenetre());
    }
    QDialog::showEvent(evenement);
}

void FenetreLecteur::hideEvent(QHideEvent* evenement)
{
    if (!evenement->spontaneous())
        m_place = frameGeometry().topLeft();
    QDialog::hideEvent(evenement);
}

void FenetreLecteur::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (m_dechargee)
        return;
    m_dechargee = true;
    dechargement();
    if (m_relanceTimer1)
        m_principale.relancerMenage();
    // The keys go to the main window again, through its off-screen box.
    m_principale.rendreClavier();
}

void FenetreLecteur::reject()
{
    close();
}
