/*
 * Builds each side window with the hosts it needs, taken from the Hotes given at construction. The
 * charger template in the header picks the creer overload by the window's type.
 */
#include "FenetresLecteur.h"
#include "Apercu.h"
#include "Config.h"
#include "FormHeure.h"
#include "Pause.h"
#include "Quitter.h"
#include "SortieSauvegarde.h"
#include "Timing.h"
#include "frmSplash.h"

FenetresLecteur::FenetresLecteur(Hotes hotes)
    : m_hotes(std::move(hotes))
{
}

void FenetresLecteur::creer(QPointer<Apercu>& f)
{
    f = new Apercu(m_hotes.principale, m_hotes.cours);
}

void FenetresLecteur::creer(QPointer<Config>& f)
{
    f = new Config(m_hotes.principale, m_hotes.timing, m_hotes.reglages);
}

void FenetresLecteur::creer(QPointer<FormHeure>& f)
{
    f = new FormHeure(m_hotes.principale);
}

void FenetresLecteur::creer(QPointer<Pause>& f)
{
    f = new Pause(m_hotes.principale, m_hotes.pauses);
}

void FenetresLecteur::creer(QPointer<Quitter>& f)
{
    HoteSortie& sortie = m_hotes.sortie;
    HoteStagiaires& stagiaires = m_hotes.stagiaires;
    // The lambda captures the hosts themselves, not this object. The saving exit therefore needs
    // only the hosts to outlive the Quitter window.
    f = new Quitter(m_hotes.principale, m_hotes.quitter, stagiaires,
                    [&sortie, &stagiaires](Quitter& q) { SortieSauvegarde(sortie, stagiaires, q); });
}

void FenetresLecteur::creer(QPointer<Timing>& f)
{
    f = new Timing(m_hotes.principale, m_hotes.timing);
}

void FenetresLecteur::creer(QPointer<frmSplash>& f)
{
    // The leaving screen gets the exit dialog as currently loaded, which is null when none exists.
    f = new frmSplash(m_hotes.principale, m_quitter, m_hotes.terminer);
}

void FenetresLecteur::toutDecharger()
{
    // Each QPointer reads null once its window is destroyed, so only existing windows are closed.
    // The keypad is included, though another part created it.
    for (QWidget* f : std::initializer_list<QWidget*>{m_apercu, m_config, m_formHeure, m_pave, m_pause, m_quitter,
                                                      m_timing, m_splash})
        if (f)
            f->close();
}
