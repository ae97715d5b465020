/*
 * Recolours the timing disc from the course's progress score. It stops the follow-up when the
 * course shown leaves the chapter followed or the estimated end is reached. RafraichitTiming first
 * gives the box its window's background colour.
 */
#include "MajTiming.h"
#include "CalculTiming.h"
#include "HoteTiming.h"
#include "IndicateurTiming.h"

void MajTiming(HoteTiming& h)
{
    if (!CalculTiming::memeChapitre(h.ataAffiche(), h.ataSuivi())) {
        h.arreterSuiviTiming();
        return;
    }
    const EtatTiming& etat = h.etatTiming();
    // One reading of the clock serves both the score and the end test, so the two agree.
    const double maintenant = CalculTiming::maintenant();
    const double s = CalculTiming::score(etat, maintenant, h.vuesCours(), h.etapeCours());
    switch (CalculTiming::couleur(s)) {
    case CalculTiming::Couleur::Vert: h.indicateurTiming().colorer(QColor(0, 255, 0)); break;
    case CalculTiming::Couleur::Bleu: h.indicateurTiming().colorer(QColor(0, 0, 255)); break;
    case CalculTiming::Couleur::Rouge: h.indicateurTiming().colorer(QColor(255, 0, 0)); break;
    }
    if (CalculTiming::finAtteinte(etat, maintenant))
        h.arreterSuiviTiming();
}

void RafraichitTiming(HoteTiming& h)
{
    IndicateurTiming& indicateur = h.indicateurTiming();
    if (!indicateur.isVisible())
        return;
    if (const QWidget* fenetre = indicateur.parentWidget())
        indicateur.fondDe(*fenetre);
    MajTiming(h);
}
