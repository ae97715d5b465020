#include "CommandesConsole.h"
#include "BarreEtapes.h"
#include "Dialogues.h"
#include "PanneauTexte.h"
#include "ToucheVirtuelle.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>
#include <algorithm>

namespace {
struct Ligne {
    int code;
    CommandesConsole::Commande commande;
};
// In the order the keys are compared; a code matches one line at most.
// clang-format off
constexpr Ligne Table[] = {
    {'V', CommandesConsole::Commande::Cadres},
    {'N', CommandesConsole::Commande::Note},
    {'T', CommandesConsole::Commande::Timing},
    {VK::SUBTRACT, CommandesConsole::Commande::PoliceMoins},
    {VK::ADD, CommandesConsole::Commande::PolicePlus},
    {VK::RIGHT, CommandesConsole::Commande::Suivante},
    {VK::LEFT, CommandesConsole::Commande::Precedente},
    {'M', CommandesConsole::Commande::Manuel},
    {'E', CommandesConsole::Commande::Diagnostic},
};
// clang-format on
// The step a click and a double click on a font button move.
constexpr int PasClic = 5, PasDoubleClic = 10;
}

std::optional<CommandesConsole::Commande> CommandesConsole::commande(int codeTouche)
{
    for (const Ligne& l : Table)
        if (l.code == codeTouche)
            return l.commande;
    return std::nullopt;
}

CommandesConsole::CommandesConsole(Controles controles, Actions actions, PanneauTexte& panneau, QObject* parent)
    : QObject(parent)
    , m_c(controles)
    , m_a(std::move(actions))
    , m_panneau(panneau)
{
    for (QObject* o : std::initializer_list<QObject*>{m_c.text1, m_c.text2, m_c.text3, m_c.pm[0], m_c.pm[1]})
        o->installEventFilter(this);
    connect(m_c.picture1, &BarreEtapes::doubleClic, this, &CommandesConsole::Picture1_DblClick);
}

void CommandesConsole::executer(Commande c)
{
    switch (c) {
    case Commande::Cadres:
        m_c.frame3->setVisible(m_c.frame3->isHidden());
        m_c.frame4->setVisible(m_c.frame4->isHidden());
        break;
    case Commande::Note:
        m_c.frame4->hide();
        m_c.frame3->show();
        m_a.insererNote();
        break;
    case Commande::Timing: m_a.ouvrirTiming(); break;
    case Commande::PoliceMoins: PM_Click(1); break;
    case Commande::PolicePlus: PM_Click(0); break;
    case Commande::Suivante: m_a.etapeSuivante(); break;
    case Commande::Precedente: m_a.etapePrecedente(); break;
    case Commande::Manuel: m_a.basculerManuel(); break;
    case Commande::Diagnostic:
        m_c.frame2->setVisible(m_c.frame2->isHidden());
        m_c.frame2->raise();
        break;
    }
}

void CommandesConsole::ToucheCommande(int codeTouche)
{
    const std::optional<Commande> c = commande(codeTouche);
    if (c)
        executer(*c);
    if (m_a.fermee())
        return;
    m_a.remplirBoites();
}

void CommandesConsole::changerPas(int ecart)
{
    const int avant = m_panneau.taillePolice();
    // Smaller goes from the size shown, which a text made smaller to fit
    // the panel is already under its step.
    const int resserrementAvant = m_panneau.resserrement();
    const int depuis = ecart < 0 ? avant - resserrementAvant : avant;
    const int voulu = std::clamp(depuis + ecart, PanneauTexte::PasMin, PanneauTexte::PasMax);
    if (voulu == avant) {
        Dialogues::courant().bip();
        return;
    }
    const bool avantAjuste = m_panneau.ajuste();
    m_panneau.setTaillePolice(voulu);
    // Larger only while the whole text fits, and shows larger: a text
    // already made smaller to fit the panel can grow no further.
    if (m_a.rechargerTexte()
        && (ecart < 0
            || (m_panneau.resserrement() - resserrementAvant < voulu - avant
                && m_panneau.tient(m_panneau.hauteurDegagee()))))
        return;
    Dialogues::courant().bip();
    // A size the panel refuses would leave it hidden: the step goes back,
    // unless the step before was refused too (a step stored out of all
    // measure), which this one comes nearer the bounds from.
    if (!avantAjuste)
        return;
    m_panneau.setTaillePolice(avant);
    m_a.rechargerTexte();
}

void CommandesConsole::PM_Click(int index)
{
    changerPas(index == 0 ? PasClic : -PasClic);
}

void CommandesConsole::PM_DblClick(int index)
{
    changerPas(index == 0 ? PasDoubleClic : -PasDoubleClic);
}

void CommandesConsole::Picture1_DblClick()
{
    m_c.labErr->setVisible(m_c.labErr->isHidden());
}

void CommandesConsole::Text3_Click()
{
    m_c.frame4->hide();
    m_c.frame3->show();
}

bool CommandesConsole::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::KeyPress && (objet == m_c.text1 || objet == m_c.text2 || objet == m_c.text3)) {
        auto* boite = static_cast<QWidget*>(objet);
        const QWidget* focus = boite->window()->focusWidget();
        ToucheCommande(ToucheVirtuelle::depuisEvenement(static_cast<QKeyEvent*>(evenement)));
        if (objet == m_c.text1) {
            m_panneau.avantFrappe();
            // The text comes back once the key went in, even when its
            // release goes elsewhere (a box the command opened).
            QMetaObject::invokeMethod(this, [this] { m_panneau.apresFrappe(); }, Qt::QueuedConnection);
        }
        // A command that moved the focus (the note pad) keeps its key.
        return boite->window()->focusWidget() != focus;
    }
    if (objet == m_c.text1 && (type == QEvent::KeyRelease || type == QEvent::FocusOut)) {
        m_panneau.apresFrappe();
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        if (objet != m_c.pm[size_t(i)])
            continue;
        if (type == QEvent::MouseButtonDblClick) {
            m_apresDouble[size_t(i)] = true;
            PM_DblClick(i);
            return true;
        }
        if (type == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            if (!std::exchange(m_apresDouble[size_t(i)], false))
                PM_Click(i);
            return true;
        }
    }
    if (objet == m_c.text3 && type == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton)
        Text3_Click();
    return QObject::eventFilter(objet, evenement);
}
