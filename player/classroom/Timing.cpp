#include "Timing.h"
#include "DossierProgramme.h"
#include "HoteFenetres.h"
#include "HoteTiming.h"
#include "PanneauDurees.h"
#include "Twips.h"

#include <QVBoxLayout>

Timing::Timing(HoteFenetres& m, HoteTiming& timing)
    : FenetreLecteur(m, QStringLiteral("Timing"), false, true)
    , m_timing(timing)
{
    m.relancerMenage();
    setWindowTitle(QStringLiteral("Timing Programme Vuzaz"));
    setWindowFlags(cadreDialogue | Qt::MSWindowsFixedSizeDialogHint);
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    m_panneau = new PanneauDurees(*this, this);
    mise->addWidget(m_panneau);
    setFixedSize(Twips::versPixels(QSize(PanneauDurees::largeur, PanneauDurees::hauteur)));
    m_panneau->RemplirListeDurees();
}

QString Timing::ata() const
{
    return m_timing.ataAffiche();
}

int Timing::vues() const
{
    return m_timing.vuesCours();
}

int Timing::etape() const
{
    return m_timing.etapeCours();
}

QString Timing::applicationDurees() const
{
    return DossierProgramme::nomApplication();
}

QString Timing::dossierListes() const
{
    return DossierProgramme::natif();
}

EtatTiming& Timing::etatTiming()
{
    return m_timing.etatTiming();
}

void Timing::ouvrirSuivi()
{
    m_timing.ouvrirSuiviTiming();
}
