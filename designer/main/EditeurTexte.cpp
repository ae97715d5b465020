/*
 * Drives the view-text editor and its toolbar. Each text change restarts the single-shot m_suivi.
 * When typing pauses, commenceSuivi starts a stepwise RTF writer, and the zero-interval m_etape
 * drives poursuitSuivi until the writer finishes. Its result's length is then compared with the
 * stored length from m_longueurStockee, and peint sets the background. peint stops both timers and
 * drops the writer, so a load, save or marque settles the background without a late step
 * overriding it. Toolbar images and swatches change the text and then request the save through
 * sauveEtReprend.
 */
#include "EditeurTexte.h"
#include "BarreTexte.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "EcrivainRtf.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace {
const QColor blanc = CouleurBGR::versQColor(0xFFFFFF);
const QColor rougePale = CouleurBGR::versQColor(0xE6E6FF);
}

EditeurTexte::EditeurTexte(QTextEdit* textA, BarreTexte* frame3, QObject* parent)
    : QObject(parent)
    , m_textA(textA)
    , m_frame3(frame3)
    , m_suivi(new QTimer(this))
    , m_etape(new QTimer(this))
{
    // Single-shot, so each change restarts the full delaiSuivi wait rather than firing at a fixed
    // rate.
    m_suivi->setSingleShot(true);
    m_suivi->setInterval(delaiSuivi);
    connect(m_suivi, &QTimer::timeout, this, &EditeurTexte::commenceSuivi);
    // Interval 0 gives one step per turn of the event loop.
    m_etape->setInterval(0);
    connect(m_etape, &QTimer::timeout, this, &EditeurTexte::poursuitSuivi);
    m_textA->setReadOnly(false);
    // Rich text pasted or dropped arrives as plain text; formatting comes only from the toolbar.
    m_textA->setAcceptRichText(false);
    m_textA->installEventFilter(this);
    // The editor starts unmodified and white.
    marque(true);
    // A change only starts (or starts again) the wait for a pause.
    connect(m_textA, &QTextEdit::textChanged, this, [this] {
        // The load in charger() changes the text in many fragments; m_chargement keeps each of
        // them from restarting the wait.
        if (m_chargement)
            return;
        // A writing already under way described the old text, so it is dropped.
        arreteSuivi();
        m_suivi->start();
    });
    connect(m_frame3, &BarreTexte::appui, this, &EditeurTexte::AppliqueFormat);
    connect(m_frame3, &BarreTexte::couleurChoisie, this, &EditeurTexte::choisitCouleur);
}

void EditeurTexte::setLongueurStockee(std::function<std::optional<qsizetype>()> longueur)
{
    m_longueurStockee = std::move(longueur);
}

LecteurRtf::Bilan EditeurTexte::charger(const QString& rtf)
{
    m_chargement = true;
    const LecteurRtf::Bilan bilan = LecteurRtf::charger(m_textA->document(), rtf);
    m_chargement = false;
    // After a load modifie() is false; the loaded text counts as unchanged.
    m_textA->document()->setModified(false);
    m_rtfCharge = EcrivainRtf::ecrire(*m_textA->document());
    const std::optional<qsizetype> stockee = m_longueurStockee ? m_longueurStockee() : std::nullopt;
    // White only when a stored length exists and equals the RTF's size: with no callback or no
    // field the result is nullopt and the background is pale red.
    peint(stockee && *stockee == m_rtfCharge.size());
    return bilan;
}

QString EditeurTexte::rtf() const
{
    return EcrivainRtf::ecrire(*m_textA->document());
}

void EditeurTexte::marque(bool enregistre)
{
    if (enregistre)
        m_textA->document()->setModified(false);
    peint(enregistre);
}

bool EditeurTexte::modifie() const
{
    return m_textA->document()->isModified();
}

bool EditeurTexte::vide() const
{
    return m_textA->document()->isEmpty();
}

void EditeurTexte::peint(bool enregistre)
{
    arreteSuivi();
    m_suivi->stop();
    m_enregistre = enregistre;
    QPalette p = m_textA->palette();
    p.setColor(QPalette::Base, enregistre ? blanc : rougePale);
    p.setColor(QPalette::Window, enregistre ? blanc : rougePale);
    m_textA->setPalette(p);
    m_textA->setAutoFillBackground(true);
}

void EditeurTexte::suitLeTexte()
{
    if (m_chargement)
        return;
    const std::optional<qsizetype> stockee = m_longueurStockee ? m_longueurStockee() : std::nullopt;
    // Unlike the pause-driven tracking, this writes the whole RTF at once.
    peint(stockee && *stockee == rtf().size());
}

void EditeurTexte::commenceSuivi()
{
    arreteSuivi();
    // A fresh writer over the document as it is now; any earlier one was dropped just above.
    m_ecriture = std::make_unique<EcrivainRtf::ParEtapes>(*m_textA->document());
    m_etape->start();
}

void EditeurTexte::poursuitSuivi()
{
    if (!m_ecriture) {
        m_etape->stop();
        return;
    }
    // About half a millisecond of writing per turn, whatever the paragraphs' length.
    QElapsedTimer duree;
    duree.start();
    bool fini = false;
    // Advances 8 units per call until done or 500,000 ns have passed. If unfinished, it returns to
    // the event loop and m_etape calls again on the next turn.
    while (!fini && duree.nsecsElapsed() < 500'000)
        fini = m_ecriture->avancer(8);
    if (!fini)
        return;
    // Read before arreteSuivi, which destroys the writer holding the result.
    const qsizetype longueur = m_ecriture->resultat().size();
    arreteSuivi();
    const std::optional<qsizetype> stockee = m_longueurStockee ? m_longueurStockee() : std::nullopt;
    peint(stockee && *stockee == longueur);
}

void EditeurTexte::arreteSuivi()
{
    m_etape->stop();
    m_ecriture.reset();
}

void EditeurTexte::sauveEtReprend()
{
    // Handlers of the signal may destroy the editor; the QPointer turns null then, and the focus
    // is left alone.
    const QPointer<QTextEdit> editeur(m_textA);
    Q_EMIT sauvegardeDemandee();
    if (editeur)
        editeur->setFocus();
}

void EditeurTexte::AppliqueFormat(int index)
{
    using namespace MiseEnForme;
    switch (index) {
    case Memoire:
        // Remembering needs a selection to read the format from.
        if (!m_textA->textCursor().hasSelection()) {
            Dialogues::courant().bip();
            return;
        }
        m_memoire = lu(*m_textA);
        m_memActif = true;
        m_frame3->marqueMemoire();
        return;
    case Gras:
    case Italique:
    case Souligne:
    case Barre: bascule(*m_textA, Image(index)); break;
    case PlusGrand:
    case PlusPetit:
        // A refused size leaves the text as it was; the save runs anyway.
        changeTaille(*m_textA, index == PlusGrand ? 3 : -3);
        break;
    case Nettoyage: {
        const QPointer<QTextEdit> editeur(m_textA);
        Q_EMIT nettoyageDemande();
        if (editeur)
            editeur->setFocus();
        return;
    }
    // An unknown index does nothing, not even the save.
    default: return;
    }
    sauveEtReprend();
}

void EditeurTexte::choisitCouleur(int index)
{
    // Indices outside the palette are ignored without a save.
    if (index < 0 || index >= MiseEnForme::nombreCouleurs)
        return;
    MiseEnForme::colore(*m_textA, MiseEnForme::couleurPalette(index));
    sauveEtReprend();
}

bool EditeurTexte::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_textA && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Insert) {
            // The rich text box switched to overwriting; "INS" shows it.
            QLabel* ins = m_frame3->LabINS();
            // The label's visibility is toggled and overwrite follows it: a hidden label becomes
            // shown and overwriting starts.
            ins->setVisible(ins->isHidden());
            m_textA->setOverwriteMode(!ins->isHidden());
            sauveEtReprend();
            return true;
        }
        if (touche == Qt::Key_F4) {
            // F4 applies the remembered format and asks for the save directly, without taking the
            // focus back.
            if (!m_memActif) {
                Dialogues::courant().bip();
                return true;
            }
            MiseEnForme::applique(*m_textA, m_memoire);
            Q_EMIT sauvegardeDemandee();
            return true;
        }
    }
    // Other keys go on to the editor and to the other filters.
    return QObject::eventFilter(objet, evenement);
}
