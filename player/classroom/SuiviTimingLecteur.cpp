/*
 * Forwards the follow-up and durations panels' requests to the main window and the timing host,
 * adding only the program folder's application name and native folder. Starting the follow-up is
 * the one step that draws on both: it shows the indicator, marks the chapter and restarts the
 * housekeeping.
 */
#include "SuiviTimingLecteur.h"
#include "CalculTiming.h"
#include "DossierProgramme.h"
#include "EtatTiming.h"
#include "HoteFenetres.h"
#include "HoteTiming.h"
#include "IndicateurTiming.h"

#include <QColor>
#include <QWidget>

SuiviTimingLecteur::SuiviTimingLecteur(HoteFenetres& principale, HoteTiming& timing)
    : m_principale(principale)
    , m_timing(timing)
{
}

QString SuiviTimingLecteur::ata() const
{
    return m_timing.ataAffiche();
}

int SuiviTimingLecteur::vues() const
{
    return m_timing.vuesCours();
}

int SuiviTimingLecteur::etape() const
{
    return m_timing.etapeCours();
}

QString SuiviTimingLecteur::applicationDurees() const
{
    return DossierProgramme::nomApplication();
}

QString SuiviTimingLecteur::dossierListes() const
{
    return DossierProgramme::natif();
}

EtatTiming& SuiviTimingLecteur::etatTiming()
{
    return m_timing.etatTiming();
}

bool SuiviTimingLecteur::demarrerSuivi()
{
    IndicateurTiming& indicateur = m_timing.indicateurTiming();
    indicateur.show();
    // Green marks a running follow-up. The background is copied from the main window only when
    // that window exists.
    indicateur.colorer(QColor(0, 255, 0));
    if (QWidget* f = m_principale.fenetre())
        indicateur.fondDe(*f);
    // The follow-up is recorded on the chapter shown now, with the estimated end EF given as hour
    // and minute.
    m_timing.marquerSuiviTiming(m_timing.ataAffiche(), CalculTiming::heureMinute(m_timing.etatTiming().EF));
    m_principale.relancerMenage();
    return true;
}

void SuiviTimingLecteur::arreterSuivi()
{
    m_timing.arreterSuiviTiming();
}

void SuiviTimingLecteur::ouvrirDurees()
{
    m_timing.ouvrirDurees();
}

void SuiviTimingLecteur::ouvrirSuivi()
{
    m_timing.ouvrirSuiviTiming();
}
