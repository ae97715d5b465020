#include "Config.h"
#include "Bip.h"
#include "CalculTiming.h"
#include "DossierProgramme.h"
#include "EtatTiming.h"
#include "HoteFenetres.h"
#include "HoteTiming.h"
#include "IndicateurTiming.h"
#include "PanneauSuiviTiming.h"
#include "Twips.h"

#include <QVBoxLayout>

Config::Config(HoteFenetres& m, HoteTiming& timing, const ReglagesVuzaz& reglages)
    : FenetreLecteur(m, QStringLiteral("Config"), true, true)
    , m_timing(timing)
    , m_reglages(reglages)
{
    setWindowTitle(QStringLiteral("Configuration de suivi timing"));
    setWindowFlags(cadreDialogue | Qt::MSWindowsFixedSizeDialogHint);
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    m_panneau = new PanneauSuiviTiming(*this, this);
    mise->addWidget(m_panneau);
    setFixedSize(Twips::versPixels(QSize(PanneauSuiviTiming::largeur, PanneauSuiviTiming::hauteur)));
    if (QWidget* f = m.fenetre())
        m_panneau->definirImageOK(f->windowIcon());
    m_panneau->charger();
}

void Config::showEvent(QShowEvent* evenement)
{
    FenetreLecteur::showEvent(evenement);
    Bip(m_reglages, 2);
    setFixedSize(Twips::versPixels(QSize(PanneauSuiviTiming::largeur, PanneauSuiviTiming::hauteur)));
    m_principale.arreterMenage();
    m_panneau->rafraichirCompteurs();
    if (const QIcon image = m_timing.imageLabel3(); !image.isNull())
        m_panneau->definirImageOK(image);
    m_panneau->CalculerRestant();
}

QString Config::ata() const
{
    return m_timing.ataAffiche();
}

int Config::vues() const
{
    return m_timing.vuesCours();
}

int Config::etape() const
{
    return m_timing.etapeCours();
}

QString Config::applicationDurees() const
{
    return DossierProgramme::nomApplication();
}

QString Config::dossierListes() const
{
    return DossierProgramme::natif();
}

EtatTiming& Config::etatTiming()
{
    return m_timing.etatTiming();
}

bool Config::demarrerSuivi()
{
    IndicateurTiming& indicateur = m_timing.indicateurTiming();
    indicateur.show();
    indicateur.colorer(QColor(0, 255, 0));
    if (QWidget* f = m_principale.fenetre())
        indicateur.fondDe(*f);
    m_timing.marquerSuiviTiming(m_timing.ataAffiche(), CalculTiming::heureMinute(m_timing.etatTiming().EF));
    m_principale.relancerMenage();
    return true;
}

void Config::arreterSuivi()
{
    m_timing.arreterSuiviTiming();
}

void Config::ouvrirDurees()
{
    m_timing.ouvrirDurees();
}

void Config::ouvrirSuivi()
{
    m_timing.ouvrirSuiviTiming();
}
