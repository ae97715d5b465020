/*
 * Wraps PanneauSuiviTiming in a fixed-size dialog bound to the main window's timing. The
 * constructor builds the panel, sizes the dialog and loads the values. Each showing sounds,
 * resizes, stops the housekeeping timer, refreshes the counts and the picture, then recomputes the
 * remaining time.
 */
#include "Config.h"
#include "Bip.h"
#include "HoteFenetres.h"
#include "HoteTiming.h"
#include "PanneauSuiviTiming.h"

#include <QVBoxLayout>
#include <algorithm>

Config::Config(HoteFenetres& m, HoteTiming& timing, const ReglagesVuzaz& reglages)
    : FenetreLecteur(m, QStringLiteral("Config"), true, true)
    , m_timing(timing)
    , m_reglages(reglages)
    , m_suivi(m, timing)
{
    setWindowTitle(QStringLiteral("Configuration de suivi timing"));
    setWindowFlags(cadreDialogue | Qt::MSWindowsFixedSizeDialogHint);
    auto* mise = new QVBoxLayout(this);
    mise->setContentsMargins(0, 0, 0, 0);
    m_panneau = new PanneauSuiviTiming(m_suivi, this);
    mise->addWidget(m_panneau);
    // Sized once here, and again at each showing, since the panel's controls can move after
    // loading.
    ajusterTaille();
    if (QWidget* f = m.fenetre())
        m_panneau->definirImageOK(f->windowIcon());
    m_panneau->charger();
}

void Config::showEvent(QShowEvent* evenement)
{
    FenetreLecteur::showEvent(evenement);
    Bip(m_reglages, 2);
    ajusterTaille();
    m_principale.arreterMenage();
    m_panneau->rafraichirCompteurs();
    // The main window's label picture replaces the OK image only when it has one.
    if (const QIcon image = m_timing.imageLabel3(); !image.isNull())
        m_panneau->definirImageOK(image);
    m_panneau->CalculerRestant();
}

void Config::ajusterTaille()
{
    // The panel's size is the dialog's client area; its lowest controls
    // may reach below it, and then the foot keeps the margin of the left side.
    const QRect controles = m_panneau->childrenRect();
    // For controls whose rectangle starts at left 8 and ends at bottom 299, the height is at least
    // 300 + 8 = 308.
    const int marge = std::max(0, controles.left());
    setFixedSize(m_panneau->minimumWidth(), std::max(m_panneau->minimumHeight(), controles.bottom() + 1 + marge));
}
