/*
 * Implements HoteTiming over the player's shared state. The ATA codes and the follow-up flag live
 * in EtatLecteur, the view count and step come from NavigationCours, and the timing values are
 * owned here. The two timing windows are loaded through FenetresLecteur and shown modal.
 */
#include "TimingLecteur.h"
#include "Config.h"
#include "EtatLecteur.h"
#include "FenetresLecteur.h"
#include "IndicateurTiming.h"
#include "MajTiming.h"
#include "MontreModal.h"
#include "NavigationCours.h"
#include "Timing.h"

#include <QLabel>

TimingLecteur::TimingLecteur(const NavigationCours& cours, EtatLecteur& etat, FenetresLecteur& fenetres)
    : m_cours(cours)
    , m_etat(etat)
    , m_fenetres(fenetres)
{
}

void TimingLecteur::definirControles(IndicateurTiming& indicateur, QLabel& label3)
{
    m_indicateur = &indicateur;
    m_label3 = &label3;
}

void TimingLecteur::rafraichir()
{
    RafraichitTiming(*this);
}

void TimingLecteur::tic()
{
    // Acts only while a follow-up runs: marquerSuiviTiming sets the flag and arreterSuiviTiming
    // clears it.
    if (m_etat.SuiviTiming)
        MajTiming(*this);
}

QString TimingLecteur::ataAffiche() const
{
    return m_etat.Ata;
}

QString TimingLecteur::ataSuivi() const
{
    return m_etat.AtAST;
}

int TimingLecteur::vuesCours() const
{
    return m_cours.vues();
}

int TimingLecteur::etapeCours() const
{
    return m_cours.etap();
}

void TimingLecteur::marquerSuiviTiming(const QString& ata, const QString& finEstimee)
{
    m_etat.AtAST = ata;
    m_etat.SuiviTiming = true;
    // m_indicateur and m_label3 come from definirControles, which must be called before this
    // method and before arreterSuiviTiming.
    m_label3->setToolTip(finEstimee);
}

void TimingLecteur::arreterSuiviTiming()
{
    m_indicateur->hide();
    m_etat.SuiviTiming = false;
    // The follow-up dialog is closed only when it is loaded.
    if (Config* c = m_fenetres.fenetre<Config>())
        c->close();
}

QIcon TimingLecteur::imageLabel3() const
{
    return QIcon(m_label3->cursor().pixmap());
}

void TimingLecteur::ouvrirDurees()
{
    MontreModal(m_fenetres.charger<Timing>());
}

void TimingLecteur::ouvrirSuiviTiming()
{
    MontreModal(m_fenetres.charger<Config>());
}
