/*
 * Builds the durations window: a fixed-size dialog that holds only a PanneauDurees fed by its own
 * SuiviTimingLecteur. It is sized from the panel's twip dimensions, and its list is filled once at
 * construction.
 */
#include "Timing.h"
#include "HoteFenetres.h"
#include "PanneauDurees.h"
#include "Twips.h"

#include <QVBoxLayout>

Timing::Timing(HoteFenetres& m, HoteTiming& timing)
    : FenetreLecteur(m, QStringLiteral("Timing"), false, true)
    , m_suivi(m, timing)
{
    m.relancerMenage();
    setWindowTitle(QStringLiteral("Timing Programme Vuzaz"));
    setWindowFlags(cadreDialogue | Qt::MSWindowsFixedSizeDialogHint);
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    m_panneau = new PanneauDurees(m_suivi, this);
    mise->addWidget(m_panneau);
    setFixedSize(Twips::versPixels(QSize(PanneauDurees::largeur, PanneauDurees::hauteur)));
    m_panneau->RemplirListeDurees();
}
