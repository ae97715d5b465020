/*
 * Drives a QTextEdit that shows a view's RTF text. charger reads the text into a cloned document,
 * counts its lines against the most any fitting could show, and swaps it in only if it passes,
 * recording the last-line index. ajuster then records every run's stored size and sets sizes from
 * the user's step less a reduction from that index, and resserrer searches the further points that
 * make the text fit the clear height. The event filter on the panel and on the controls over it
 * queues one resserrer per burst of moves and resizes. avantFrappe and apresFrappe keep a clone of
 * the document and put it back after a key.
 */
#include "PanneauTexte.h"
#include "LecteurRtf.h"
#include "TexteTropLong.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QEvent>
#include <QPointer>
#include <QStyle>
#include <QTextFrame>
#include <QWidget>
#include <cmath>
#include <memory>

namespace {
const QString PoliceTexte = QStringLiteral("Microsoft Sans Serif");
}

PanneauTexte::PanneauTexte(QTextEdit* panneau, QObject* parent)
    : QObject(parent)
    , m_panneau(panneau)
{
}

PanneauTexte::~PanneauTexte() = default;

// Filters are removed from the previous controls still alive, null entries are skipped, and
// QPointer drops controls deleted later. The panel's own filter is installed again on each call;
// Qt runs a filter installed twice only once.
void PanneauTexte::setDessus(const QList<QWidget*>& dessus)
{
    for (const QPointer<QWidget>& w : std::as_const(m_dessus))
        if (w)
            w->removeEventFilter(this);
    m_dessus.clear();
    for (QWidget* w : dessus)
        if (w) {
            m_dessus.append(w);
            w->installEventFilter(this);
        }
    m_panneau->installEventFilter(this);
}

// Clearing the runs keeps resserrer from applying old runs to a new text. Step 6 gives 12 points;
// a step out of 1 to 1638 points leaves the default size.
void PanneauTexte::vider()
{
    m_morceaux.clear();
    m_resserrement = 0;
    m_panneau->clear();
    m_panneau->moveCursor(QTextCursor::Start);
    QTextCharFormat f;
    f.setFontFamilies({PoliceTexte});
    const double taille = m_taillePolice + TailleBase;
    if (taille >= TailleMin && taille <= TailleMax)
        f.setFontPointSize(taille);
    m_panneau->setCurrentCharFormat(f);
}

void PanneauTexte::afficherAvis(const QString& avis)
{
    vider();
    m_panneau->insertPlainText(avis);
    m_panneau->document()->setModified(false);
}

void PanneauTexte::charger(const std::optional<QVariant>& texte)
{
    vider();
    m_derniereLigne = 0;
    if (!texte)
        return;
    const QString rtf = texte->isNull() ? QString() : texte->toString();
    if (TexteTropLong::refuse(rtf.size())) {
        afficherAvis(TexteTropLong::avis(rtf.size()));
        return;
    }
    // Read into a document of its own, which no layout follows while it
    // fills: the panel takes it only once it is known to fit.
    QTextDocument* lu = m_panneau->document()->clone(m_panneau);
    LecteurRtf::charger(lu, rtf);
    lu->setTextWidth(std::max(1, m_panneau->width() - 2 * m_panneau->frameWidth()));
    const int limite = lignesMax(*lu, m_taillePolice);
    // Counting goes one line past the limit: with limit 20, a 21-line text (last index 20) passes
    // and a 22-line one is refused.
    const int lignes = compterLignes(*lu, limite + 1);
    if (lignes > limite + 1) {
        delete lu;
        afficherAvis(QStringLiteral("Le texte de cette vue a trop de lignes pour être affiché dans le panneau (plus "
                                    "de %1).")
                         .arg(limite + 1));
        return;
    }
    // The old document is deleted only when the panel owns it; one given by other code is left to
    // its owner.
    const QPointer<QTextDocument> ancien(m_panneau->document());
    m_panneau->setDocument(lu);
    if (ancien && ancien->parent() == m_panneau)
        ancien->deleteLater();
    m_derniereLigne = std::max(0, lignes - 1);
    lu->setModified(false);
}

// With no fragment the bound is 20. Example: smallest size 10 at step 6 gives reductionMax 15 and
// an index of 77, since 77/5 rounds to 15 and 78/5 to 16. A fragment without its own size counts
// at the default font's.
int PanneauTexte::lignesMax(const QTextDocument& document, int taillePolice)
{
    // A fitted size is the stored one plus the step less the reduction; the
    // smallest stored size bounds the reduction, and so the lines.
    const double parDefaut = document.defaultFont().pointSizeF();
    std::optional<double> plusPetite;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const double t = it.fragment().charFormat().fontPointSize();
            plusPetite = std::min(plusPetite.value_or(TailleMax), t > 0 ? t : parDefaut);
        }
    if (!plusPetite)
        return 20;
    const double reductionMax = std::floor(*plusPetite + taillePolice - TailleMin);
    if (reductionMax < 0 || reductionMax > TailleMax)
        return 20;
    // The largest last-line index whose fifth rounds to reductionMax or less.
    return std::max(20, int(reductionMax) * 5 + 2);
}

// The available width removes the root frame's margins, border and padding, then each block's
// margins and indent; the first line also loses the text indent. Each block is laid out in its own
// layout and counts at least one line; counting stops once the total passes `jusqua`.
int PanneauTexte::compterLignes(const QTextDocument& document, int jusqua)
{
    const QTextFrameFormat cadre = document.rootFrame()->frameFormat();
    const qreal largeur = document.textWidth() - cadre.leftMargin() - cadre.rightMargin() - 2 * cadre.border()
                          - 2 * cadre.padding();
    QTextOption option = document.defaultTextOption();
    int lignes = 0;
    for (QTextBlock b = document.begin(); b.isValid() && lignes <= jusqua; b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        const qreal disponible = std::max<qreal>(0, largeur - f.leftMargin() - f.rightMargin()
                                                        - f.indent() * document.indentWidth());
        QTextLayout* mise = b.layout();
        option.setAlignment(QStyle::visualAlignment(document.defaultTextOption().textDirection(), f.alignment()));
        mise->setTextOption(option);
        mise->beginLayout();
        int ici = 0;
        for (;;) {
            QTextLine ligne = mise->createLine();
            if (!ligne.isValid())
                break;
            ligne.setLineWidth(ici == 0 ? std::max<qreal>(0, disponible - f.textIndent()) : disponible);
            ++ici;
            if (lignes + ici > jusqua)
                break;
        }
        mise->endLayout();
        lignes += std::max(1, ici);
    }
    return lignes;
}

bool PanneauTexte::ajuster()
{
    m_panneau->hide();
    // Past 20 lines the reduction is the last-line index over 5, rounded: index 37 gives 7; index
    // 20 gives 0.
    m_reduction = m_derniereLigne > 20 ? int(std::nearbyint(m_derniereLigne / 5.0)) : 0;
    m_resserrement = 0;
    QTextDocument* doc = m_panneau->document();
    const double parDefaut = doc->defaultFont().pointSizeF();
    // Runs are read from the document as it now stands; the plain text is kept so resserrer can
    // tell when the panel holds something else.
    m_morceaux.clear();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const double t = f.charFormat().fontPointSize();
            m_morceaux.append({f.position(), f.length(), t > 0 ? t : parDefaut});
        }
    m_texteAjuste = doc->toPlainText();
    m_ajuste = appliquer(doc, m_reduction);
    doc->setModified(false);
    if (!m_ajuste)
        return false;
    resserrer();
    m_panneau->moveCursor(QTextCursor::Start);
    m_panneau->show();
    return true;
}

// All runs change in one edit block; only family and size are merged, other attributes stay.
// Example: stored 10, step 6, reduction 7 gives 9 points. At the first size out of 1 to 1638 it
// stops, the runs before keeping their new sizes.
bool PanneauTexte::appliquer(QTextDocument* document, double reduction) const
{
    QTextCursor curseur(document);
    curseur.beginEditBlock();
    bool accepte = true;
    for (const Morceau& m : m_morceaux) {
        const double taille = m.taille + m_taillePolice - reduction;
        if (taille < TailleMin || taille > TailleMax) {
            accepte = false;
            break;
        }
        curseur.setPosition(m.debut);
        curseur.setPosition(m.debut + m.longueur, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontFamilies({PoliceTexte});
        f.setFontPointSize(taille);
        curseur.mergeCharFormat(f);
    }
    curseur.endEditBlock();
    return accepte;
}

// Works on a clone, so the panel is untouched while the search tries sizes.
bool PanneauTexte::tientA(int points, int hauteur) const
{
    std::unique_ptr<QTextDocument> copie(m_panneau->document()->clone());
    appliquer(copie.get(), m_reduction + points);
    return tientDans(*copie, hauteur);
}

bool PanneauTexte::tientDans(QTextDocument& copie, int hauteur) const
{
    // Laid out beside the scroll bar: a text that fits there fits once
    // the bar is gone, never the other way round.
    const int bord = 2 * m_panneau->frameWidth();
    // The width removes the frame on both sides and the scroll bar's extent; the height allowed
    // removes the frame too.
    const int barre = m_panneau->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_panneau);
    copie.setTextWidth(std::max(1, m_panneau->width() - bord - barre));
    return copie.documentLayout()->documentSize().height() <= hauteur - bord;
}

void PanneauTexte::resserrer()
{
    if (!m_ajuste || m_morceaux.isEmpty() || !m_panneau->window()->isVisible()
        || m_panneau->document()->toPlainText() != m_texteAjuste)
        return;
    const int hauteur = hauteurDegagee();
    if (hauteur <= 0)
        return;
    // No character goes under the least size the panel takes.
    double plusPetite = TailleMax;
    for (const Morceau& m : m_morceaux)
        plusPetite = std::min(plusPetite, m.taille + m_taillePolice - m_reduction);
    const int plus = std::max(0, int(std::floor(plusPetite - TailleMin)));
    // The fewest points less that fit; the most allowed when none does
    // (the scroll bar reaches the rest).
    int points = 0;
    // Binary search over 1 to `plus` for the fewest points that fit, taking fitting as never lost
    // when points grow; if none fits it ends at `plus`.
    if (plus > 0 && !tientA(0, hauteur)) {
        int bas = 1, haut = plus;
        while (bas < haut) {
            const int milieu = bas + (haut - bas) / 2;
            if (tientA(milieu, hauteur))
                haut = milieu;
            else
                bas = milieu + 1;
        }
        points = bas;
    }
    // Sizes are always recomputed from the stored ones, so a larger panel can also give points
    // back.
    if (points == m_resserrement)
        return;
    QTextDocument* doc = m_panneau->document();
    // The modified flag is restored so avantFrappe and apresFrappe do not take the resizing for a
    // key.
    const bool modifie = doc->isModified();
    appliquer(doc, m_reduction + points);
    doc->setModified(modifie);
    m_resserrement = points;
}

bool PanneauTexte::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // The panel's resizes and the watched controls' moves, resizes, shows and hides count.
    const bool panneau = objet == m_panneau && type == QEvent::Resize;
    const bool dessus = objet != m_panneau
                        && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
                            || type == QEvent::Hide);
    // Once the window has laid everything out: before the panel is painted.
    if ((panneau || dessus) && !m_resserrementPrevu) {
        // The flag lets a burst of events queue one call; queued, it runs after the pending
        // layout. Returning false lets every event go on.
        m_resserrementPrevu = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_resserrementPrevu = false;
                resserrer();
            },
            Qt::QueuedConnection);
    }
    return false;
}

bool PanneauTexte::aDuTexte() const
{
    // One character counts as no text.
    return m_panneau->toPlainText().size() >= 2;
}

// Example: panel from top 100 to bottom 399, a visible control of the same parent starting at 300
// and overlapping it sideways gives 200; controls at or above the panel's top are ignored.
int PanneauTexte::hauteurDegagee() const
{
    const QRect panneau = m_panneau->geometry();
    int bas = panneau.bottom() + 1;
    if (const QWidget* parent = m_panneau->parentWidget())
        bas = std::min(bas, parent->height());
    for (const QPointer<QWidget>& w : m_dessus) {
        if (!w || w->isHidden() || w->parentWidget() != m_panneau->parentWidget())
            continue;
        const QRect r = w->geometry();
        if (r.top() > panneau.top() && r.left() <= panneau.right() && r.right() >= panneau.left())
            bas = std::min(bas, r.top());
    }
    return std::max(0, bas - panneau.top());
}

bool PanneauTexte::tient(int hauteur) const
{
    // Checks the text at its current sizes on a clone.
    std::unique_ptr<QTextDocument> copie(m_panneau->document()->clone());
    return tientDans(*copie, hauteur);
}

void PanneauTexte::avantFrappe()
{
    QTextDocument* doc = m_panneau->document();
    // Only an unmodified document is kept, so a repeated key keeps the first copy; reset deletes
    // the older one.
    if (!doc->isModified())
        m_avantFrappe.reset(doc->clone());
}

bool PanneauTexte::apresFrappe()
{
    QTextDocument* doc = m_panneau->document();
    if (!doc->isModified() || !m_avantFrappe)
        return false;
    // The copy kept takes the typed document's place whole (fonts and
    // sizes as fitted); a copy of it stays for the next key.
    QTextDocument* copie = m_avantFrappe->clone(m_panneau);
    const QPointer<QTextDocument> tape(doc);
    m_panneau->setDocument(copie);
    if (tape) // a copy put in before: the panel deletes only its own
        tape->deleteLater();
    // Clearing the flag makes the next avantFrappe keep the content just put back.
    copie->setModified(false);
    m_panneau->moveCursor(QTextCursor::Start);
    return true;
}
