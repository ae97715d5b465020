/*
 * Flips the trainee-screen state and shows it through the exit window, which is loaded, adjusted
 * and closed again within a single call to basculer.
 */
#include "InterrupteurStagiaires.h"
#include "EtatLecteur.h"
#include "FenetresLecteur.h"
#include "HoteActions.h"
#include "NavigationCours.h"
#include "Quitter.h"
#include "TelecStagiaire.h"
#include "Twips.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>

InterrupteurStagiaires::InterrupteurStagiaires(HoteActions& hote, FenetresLecteur& fenetres, EtatLecteur& etat,
                                               const NavigationCours& cours)
    : m_hote(hote)
    , m_fenetres(fenetres)
    , m_etat(etat)
    , m_cours(cours)
{
}

void InterrupteurStagiaires::basculer()
{
    // The state is flipped before the window is shown, so it stays flipped even when the player
    // ends during montrer.
    m_etat.StagiaireON = !m_etat.StagiaireON;
    Quitter* q = m_fenetres.charger<Quitter>();
    q->montrer();
    // If showing the exit window started the player's end, the window's controls are left
    // untouched.
    if (m_hote.termine())
        return;
    q->Frame3->move(0, q->Frame3->y());
    q->Frame3->raise();
    q->Line1->setVisible(!m_etat.StagiaireON);
    q->Line2->setVisible(!m_etat.StagiaireON);
    {
        // The box is set without running its own handler.
        const QSignalBlocker silence(q->Check2);
        q->Check2->setChecked(m_etat.StagiaireON);
    }
    if (m_etat.StagiaireON) {
        // When the screens are on, the entry at the current step is sent to them.
        m_hote.commanderStagiaires(m_cours.entree(m_cours.etap()));
    } else {
        m_hote.marquerStagiaires(false);
        m_hote.commanderStagiaires(QStringLiteral("End"));
        // Off, the marker stays hidden whatever the uploads end with.
        OublieResultatsStagiaires();
        m_hote.afficher();
    }
    // The panel is pushed 10000 twips across, keeping its height, before the window closes.
    q->Frame3->move(Twips::versPixels(10000), q->Frame3->y());
    q->close();
    // The keys go back to the main window only after the exit window is closed.
    m_hote.rendreClavier();
}
