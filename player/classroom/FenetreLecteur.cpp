#include "FenetreLecteur.h"
#include "MonLatte.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QTimer>

FenetreLecteur::FenetreLecteur(MonLatte& principale, const QString& nom, bool arreteTimer1, bool relanceTimer1)
    : QDialog(&principale, Qt::Dialog)
    , m_principale(principale)
    , m_relanceTimer1(relanceTimer1)
{
    setObjectName(nom);
    setAttribute(Qt::WA_DeleteOnClose);
    if (arreteTimer1)
        principale.Timer1->stop();
}

void FenetreLecteur::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    if (m_dechargee)
        return;
    m_dechargee = true;
    dechargement();
    if (m_relanceTimer1)
        m_principale.Timer1->start();
    // The keys go to the main window again, through its off-screen box.
    m_principale.Text2->setFocus();
}

void FenetreLecteur::reject()
{
    close();
}
