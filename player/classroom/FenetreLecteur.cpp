/*
 * Gives each of the player's side windows its life beside the main window. The constructor parents
 * it to the host's window with the dialog frame and, when asked, stops the host's housekeeping at
 * once. Showings made by the program place the window: at its saved place, else centred unless it
 * was already moved, on the player's monitor. A hook on the main window's monitor change moves it
 * along. Hiding saves its place, and closing runs the unload once.
 */
#include "FenetreLecteur.h"
#include "HoteFenetres.h"
#include "LargeurTitre.h"
#include "MoniteurLecteur.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

FenetreLecteur::FenetreLecteur(HoteFenetres& principale, const QString& nom, bool arreteTimer1, bool relanceTimer1)
    : QDialog(principale.fenetre(), cadreDialogue)
    , m_principale(principale)
    , m_relanceTimer1(relanceTimer1)
{
    setObjectName(nom);
    // Closing the window also destroys it, so unloading and destruction are one step.
    setAttribute(Qt::WA_DeleteOnClose);
    if (arreteTimer1)
        principale.arreterMenage();
}

void FenetreLecteur::showEvent(QShowEvent* evenement)
{
    QWidget* principale = m_principale.fenetre();
    // Only showings asked for by the program place the window; those the window system sends by
    // itself leave it where it is.
    if (!evenement->spontaneous()) {
        LargeurTitre::elargir(this);
        // A place saved by hideEvent wins over centring, and a window already moved by code is
        // left where it was put.
        if (m_place)
            MoniteurLecteur::placerEntiere(this, principale, *m_place);
        else if (!testAttribute(Qt::WA_Moved))
            MoniteurLecteur::centrer(this, principale);
        m_moniteur = MoniteurLecteur::moniteur(principale);
    }
    // The player's monitor may change while the window is open.
    if (!m_suit && principale && principale->windowHandle()) {
        // The flag makes the connection once, even though showEvent runs at each showing; the main
        // window's handle may not exist yet at the first showing.
        m_suit = true;
        connect(principale->windowHandle(), &QWindow::screenChanged, this,
                [this] { QTimer::singleShot(0, this, &FenetreLecteur::suivrePrincipale); });
    }
    QDialog::showEvent(evenement);
}

void FenetreLecteur::suivrePrincipale()
{
    const QRect moniteur = MoniteurLecteur::moniteur(m_principale.fenetre());
    if (!isVisible() || moniteur.isNull() || moniteur == m_moniteur)
        return;
    // Example: a window at (1300, 200) on a monitor whose corner is (1280, 0) keeps the offset
    // (20, 200) on the new monitor, then is moved to stay whole.
    MoniteurLecteur::placerEntiere(this, m_principale.fenetre(), frameGeometry().topLeft() - m_moniteur.topLeft());
    m_moniteur = moniteur;
}

void FenetreLecteur::hideEvent(QHideEvent* evenement)
{
    // Hides sent by the window system, such as those that come with a minimised main window, keep
    // the last saved place.
    if (!evenement->spontaneous())
        m_place = frameGeometry().topLeft() - m_moniteur.topLeft();
    QDialog::hideEvent(evenement);
}

void FenetreLecteur::closeEvent(QCloseEvent* evenement)
{
    evenement->accept();
    // The event is accepted before this test, so a second close still goes through without
    // unloading again.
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
    // The base class would only hide the dialog; closing it unloads and destroys it instead.
    close();
}
