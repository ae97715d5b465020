/*
 * Checks one top-level window the way a user sees it. verifier() walks every visible descendant
 * and tests each one in turn: it must lie on the screen and inside its parent, texteDebordant()
 * must find its caption fits the box the style gives the text, esperluetteVisible() must find no
 * shown "&", and its ink must differ from its background. verifier() then compares named siblings
 * pairwise for overlap and looks for group boxes covered by controls raised later at a higher
 * level. The screen rectangle and the two name sets filled by permettreChevauchement() and
 * ignorerTexte() must be set before verifier() runs.
 */
#include "VerificationDisposition.h"

#include "LignesLisibles.h"
#include "LignesRepliees.h"

#include <algorithm>
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>
#include <QRegularExpression>
#include <QtMath>
#include <cstring>

namespace {

// Pixels a text may overrun before it counts as cut (rounding of twips).
constexpr int Tolerance = 1;

// The text as a caption with mnemonics shows it: "&x" underlines x, "&&"
// shows one "&".
QString sansMnemonique(const QString& texte, bool* esperluette = nullptr)
{
    QString r;
    bool litterale = false;
    // Goes one character at a time. A lone "&" before a character is dropped, because Qt
    // underlines that character instead. "&&" becomes one "&" and counts as literal, and a
    // trailing "&" is kept as literal. For example, "A&&B" gives "A&B" with esperluette true,
    // while "&Retour" gives "Retour" with it false.
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'&') {
            if (i + 1 < texte.size() && texte[i + 1] == u'&') {
                r += u'&';
                litterale = true;
                ++i;
            } else if (i + 1 >= texte.size()) {
                r += u'&';
                litterale = true;
            }
            // A mnemonic "&" that reaches here adds nothing to r.
            continue;
        }
        r += texte[i];
    }
    if (esperluette)
        *esperluette = litterale;
    return r;
}

// A button whose caption is written one letter under another.
bool estVertical(const QWidget* w)
{
    // Compares the exact class name the meta-object reports, not a cast, so a widget only matches
    // when its most derived Q_OBJECT class has this name.
    return QString::fromLatin1(w->metaObject()->className()) == u"BoutonVertical";
}

// Controls of these two class names wrap their caption, so their text is measured wrapped in the
// width of the box.
bool estMultiligne(const QWidget* w)
{
    const QString classe = QString::fromLatin1(w->metaObject()->className());
    return classe == u"BoutonMultiligne" || classe == u"CaseMultiligne";
}

// Whether `texte` in `fm` fits `zone`, on one line per "\n" or wrapped.
bool tientDans(const QFontMetrics& fm, const QRect& zone, const QString& texte, bool replie, int flags = 0)
{
    // An empty text fits any zone, even one of zero size.
    if (texte.isEmpty())
        return true;
    // Unwrapped text is laid out in a box 100000 px wide, so it never wraps and the width is that
    // of the longest line. Wrapped text gets the zone's width, so the height returned is the
    // wrapped height.
    const int f = flags | Qt::AlignCenter | (replie ? Qt::TextWordWrap : 0);
    const QRect r = fm.boundingRect(QRect(0, 0, replie ? zone.width() : 100000, 100000), f, texte);
    if (replie) {
        // A word longer than the width overruns it even when wrapped.
        for (const QString& mot : texte.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            if (fm.horizontalAdvance(mot) > zone.width() + Tolerance)
                return false;
    }
    // One line needs the height of its glyphs, not the font's line spacing.
    const int hauteur = !replie && !texte.contains(u'\n') ? fm.tightBoundingRect(texte).height() : r.height();
    // Both measures may overrun by Tolerance: a 101 px text fits a 100 px zone, but a 102 px text
    // does not.
    return r.width() <= zone.width() + Tolerance && hauteur <= zone.height() + Tolerance;
}

QString decrireTaille(const QFontMetrics& fm, const QString& texte, const QRect& zone)
{
    // The advance shown is the width on one line even for wrapped text, e.g. "\"Ouvrir\" (52 px)
    // dans 40 x 20 px".
    return QStringLiteral("\"%1\" (%2 px) dans %3 x %4 px")
        .arg(texte)
        .arg(fm.horizontalAdvance(texte))
        .arg(zone.width())
        .arg(zone.height());
}

// Inside a scroll area's viewport or one of Qt's own inner parts.
bool dansDefilement(const QWidget* w, const QWidget* fenetre)
{
    // Climbs the parents up to, but not including, the window. A parent whose name starts with
    // qt_scrollarea (the viewport Qt gives a scroll area) means the control can be scrolled into
    // view, so verifier skips its screen and parent checks.
    for (const QWidget* p = w->parentWidget(); p && p != fenetre; p = p->parentWidget()) {
        if (p->objectName().startsWith(u"qt_scrollarea"))
            return true;
    }
    return false;
}

bool estNomme(const QWidget* w)
{
    // Controls without an object name, or with Qt's qt_ prefix, take no part in the position and
    // overlap checks.
    return !w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_");
}

QColor fondSous(const QWidget* w)
{
    // Starts from w itself and returns the colour of the first ancestor that paints its own
    // background: one that fills automatically, has a styled background, or is a window. The last
    // return is reached only if no ancestor qualifies.
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow() || p->testAttribute(Qt::WA_StyledBackground))
            return p->palette().color(p->backgroundRole());
    }
    return w->palette().color(w->backgroundRole());
}

bool proches(const QColor& a, const QColor& b)
{
    // Sums the red, green and blue differences and calls the colours too close under 48. Black on
    // #101010 gives 48 and passes; black on #0f0f0f gives 45 and is a fault.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 48;
}

QString nomDe(const QWidget* w)
{
    // Fault lines name a control by its object name, or by its class when it has none.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

QString texteDe(const QWidget* w)
{
    // Only buttons, labels and group boxes yield text here. Any other control gets an empty
    // string, which skips verifier's colour check.
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    return {};
}

// Whether a caption with a mnemonic ("&Retour") is drawn with its "&": the
// control drawn as it is and drawn with the caption Qt would show differ
// by more than the underline of one letter.
bool mnemoniqueDessinee(const QWidget* c)
{
    // The caption is set to its shown form for the second grab and then put back. This is why the
    // const pointer is cast away.
    auto* w = const_cast<QWidget*>(c);
    auto* bouton = qobject_cast<QAbstractButton*>(w);
    auto* groupe = qobject_cast<QGroupBox*>(w);
    // A control that is neither a button nor a group box gets an empty t, returns at the next
    // test, and so never uses a null pointer.
    const QString t = bouton ? bouton->text() : groupe ? groupe->title() : QString();
    if (!t.contains(u'&'))
        return false;
    // The control as it stands, with its caption holding the "&".
    const QImage tel = w->grab().toImage();
    const QString montre = sansMnemonique(t);
    if (bouton)
        bouton->setText(montre);
    else
        groupe->setTitle(montre);
    // The same control drawn with the caption Qt should show, which has no underline.
    const QImage sans = w->grab().toImage();
    if (bouton)
        bouton->setText(t);
    else
        groupe->setTitle(t);
    // Grabs of different sizes cannot be compared row by row, so they count as no "&" drawn.
    if (tel.size() != sans.size())
        return false;
    int lignes = 0;
    for (int y = 0; y < tel.height(); ++y)
        if (std::memcmp(tel.constScanLine(y), sans.constScanLine(y), tel.bytesPerLine()) != 0)
            ++lignes;
    // If the "&" is read as a mnemonic, the two grabs differ only in the underline, which is one
    // or two scanlines. Three or more differing rows mean the glyphs moved or differ, so the "&"
    // is painted.
    return lignes > 2;
}

}

// The screen rectangle that the window frame, and every named control outside a scroll area, must
// lie within.
VerificationDisposition::VerificationDisposition(const QRect& ecran)
    : m_ecran(ecran)
{
}

void VerificationDisposition::permettreChevauchement(const QString& dessous, const QString& dessus)
{
    // The pair is stored in both orders, so verifier finds it whichever sibling comes first in
    // children(). For a "*" pair, verifier looks up only the "name|*" form.
    m_chevauchements.insert(dessous + u'|' + dessus);
    m_chevauchements.insert(dessus + u'|' + dessous);
}

void VerificationDisposition::ignorerTexte(const QString& nom)
{
    // Compared with each control's objectName. It turns off only the text-fit check, not the "&"
    // or colour checks.
    m_textesIgnores.insert(nom);
}

bool VerificationDisposition::esperluetteVisible(const QWidget* c, QString* texte)
{
    bool litterale = false;
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        // A label shows an "&" in three ways. Rich text shows "&amp;" as "&". Plain text with a
        // buddy reads "&" as a mnemonic, so only "&&" or a trailing "&" show. Plain text without a
        // buddy shows every "&".
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            litterale = l->text().contains(QStringLiteral("&amp;"));
        else if (l->buddy())
            sansMnemonique(l->text(), &litterale);
        else
            litterale = l->text().contains(u'&');
        if (texte)
            *texte = l->text();
        return litterale;
    }
    // Buttons and group boxes read "&" as a mnemonic. Only when that reading finds no literal "&"
    // does the || go on to grab the control and see whether the style paints it anyway.
    const QString t = texteDe(c);
    sansMnemonique(t, &litterale);
    if (texte)
        *texte = t;
    return litterale || mnemoniqueDessinee(c);
}

QString VerificationDisposition::texteDebordant(const QWidget* c)
{
    // Text is measured in the control's own font and laid out by the control's own style.
    const QFontMetrics fm(c->font());
    QStyle* style = c->style();
    // Check and radio buttons share one path. b is non-null only for a check box, and that picks
    // which contents sub-element the style is asked for.
    if (auto* b = qobject_cast<const QCheckBox*>(c); b || qobject_cast<const QRadioButton*>(c)) {
        auto* bouton = static_cast<const QAbstractButton*>(c);
        const QString t = sansMnemonique(bouton->text());
        if (t.isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(bouton);
        opt.text = t;
        opt.icon = bouton->icon();
        opt.iconSize = bouton->iconSize();
        QRect zone = style->subElementRect(b ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &opt,
                                           bouton);
        // An icon takes its width, plus 4 px of spacing, off the left of the text's box.
        if (!opt.icon.isNull())
            zone.setLeft(zone.left() + opt.iconSize.width() + 4);
        // The text sits in the contents box, inside the button's own rectangle.
        zone = zone.intersected(bouton->rect());
        if (!tientDans(fm, zone, t, estMultiligne(c)))
            return decrireTaille(fm, t, zone);
        return {};
    }
    if (auto* b = qobject_cast<const QPushButton*>(c)) {
        const QString t = sansMnemonique(b->text());
        if (t.isEmpty())
            return {};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = t;
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        if (b->isFlat())
            opt.features |= QStyleOptionButton::Flat;
        // The style's contents box for a push button, which already leaves out the bevel and
        // padding.
        QRect zone = style->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (estVertical(c)) {
            // Each letter across the width, the letters (and half lines for
            // blanks) down the height.
            int largeur = 0, hauteur = 0;
            for (const QChar l : t) {
                // Each blank takes half a line. With a line spacing of 16 px, "Ok A" needs
                // 16+16+8+16 = 56 px of height.
                hauteur += l.isSpace() ? fm.lineSpacing() / 2 : fm.lineSpacing();
                if (!l.isSpace())
                    largeur = std::max(largeur, fm.horizontalAdvance(l));
            }
            // The column's height is compared with the whole button height, not the contents box.
            if (largeur > zone.width() + Tolerance || hauteur > b->height() + Tolerance)
                return QStringLiteral("\"%1\" en colonne (%2 x %3 px) dans %4 x %5 px")
                    .arg(t)
                    .arg(largeur)
                    .arg(hauteur)
                    .arg(zone.width())
                    .arg(b->height());
            return {};
        }
        // Beside a one-line caption, the icon takes its width plus 4 px. A multi-line caption is
        // taken to sit under the icon, so it loses the icon's height instead.
        if (!opt.icon.isNull() && !estMultiligne(c))
            zone.setWidth(zone.width() - opt.iconSize.width() - 4);
        if (!opt.icon.isNull() && estMultiligne(c))
            zone.setHeight(zone.height() - opt.iconSize.height());
        if (!tientDans(fm, zone, t, estMultiligne(c)))
            return decrireTaille(fm, t, zone);
        return {};
    }
    if (auto* b = qobject_cast<const QToolButton*>(c)) {
        const QString t = sansMnemonique(b->text());
        // An icon-only tool button shows no text. Otherwise the text box is the button inset by 3
        // px on each side, and the text is never wrapped.
        if (t.isEmpty() || b->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        const QRect zone = b->rect().adjusted(3, 3, -3, -3);
        if (!tientDans(fm, zone, t, false))
            return decrireTaille(fm, t, zone);
        return {};
    }
    if (auto* l = qobject_cast<const QLabel*>(c)) {
        // A label that shows a pixmap has no text to cut.
        if (l->text().isEmpty() || !l->pixmap().isNull())
            return {};
        // contentsRect() already leaves out the frame; the label's own margin is taken off each
        // side on top of that.
        QRect zone = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const bool riche = l->textFormat() == Qt::RichText
                           || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()));
        // Rich text is laid out by a QTextDocument with no document margin. The width is fixed
        // only when the label wraps, so an unwrapped rich label is measured at its natural width.
        if (riche) {
            QTextDocument doc;
            doc.setDefaultFont(l->font());
            doc.setDocumentMargin(0);
            doc.setHtml(l->text());
            if (l->wordWrap())
                doc.setTextWidth(zone.width());
            const QSizeF taille = doc.size();
            if (taille.width() > zone.width() + Tolerance || taille.height() > zone.height() + Tolerance)
                return QStringLiteral("\"%1\" (%2 x %3 px) dans %4 x %5 px")
                    .arg(doc.toPlainText())
                    .arg(qCeil(taille.width()))
                    .arg(qCeil(taille.height()))
                    .arg(zone.width())
                    .arg(zone.height());
            return {};
        }
        // Only a label with a buddy hides its mnemonic "&", so only then is the text stripped
        // before measuring.
        const QString t = l->buddy() ? sansMnemonique(l->text()) : l->text();
        if (!tientDans(fm, zone, t, l->wordWrap()))
            return decrireTaille(fm, t, zone);
        return {};
    }
    if (auto* g = qobject_cast<const QGroupBox*>(c)) {
        const QString t = sansMnemonique(g->title());
        if (t.isEmpty())
            return {};
        // The title needs 4 px on each side, plus the indicator and 4 px when the box is
        // checkable. An 80 px title in a checkable box with a 13 px indicator needs 80+8+13+4 =
        // 105 px, compared with the whole box width.
        int besoin = fm.horizontalAdvance(t) + 2 * 4;
        if (g->isCheckable())
            besoin += style->pixelMetric(QStyle::PM_IndicatorWidth) + 4;
        if (besoin > g->width() + Tolerance)
            return QStringLiteral("titre \"%1\" (%2 px) dans %3 px").arg(t).arg(besoin).arg(g->width());
        return {};
    }
    if (auto* barre = qobject_cast<const QTabBar*>(c)) {
        // Each tab needs its text advance plus the style's horizontal tab padding. A tab also
        // counts as cut when its rectangle runs past the bar's right edge, and every cut tab is
        // reported in one line.
        const int espace = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, barre);
        QStringList coupes;
        for (int i = 0; i < barre->count(); ++i) {
            const QString t = sansMnemonique(barre->tabText(i));
            const int besoin = fm.horizontalAdvance(t) + espace;
            const QRect r = barre->tabRect(i);
            if (besoin > r.width() + Tolerance || r.right() > barre->width() + Tolerance)
                coupes << QStringLiteral("onglet \"%1\" (%2 px) dans %3 px").arg(t).arg(besoin).arg(r.width());
        }
        return coupes.join(QStringLiteral(", "));
    }
    if (auto* entete = qobject_cast<const QHeaderView*>(c)) {
        if (entete->orientation() != Qt::Horizontal || !entete->model())
            return {};
        // The header margin counts on both sides. The sorted section also needs the sort mark plus
        // another double margin. Hidden and zero-width sections are skipped, and only horizontal
        // headers with a model are measured.
        const int marge = 2 * style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, entete);
        QStringList coupes;
        for (int s = 0; s < entete->count(); ++s) {
            if (entete->isSectionHidden(s) || entete->sectionSize(s) == 0)
                continue;
            const QString t = entete->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
            if (t.isEmpty())
                continue;
            int besoin = fm.horizontalAdvance(t) + marge;
            if (entete->isSortIndicatorShown() && entete->sortIndicatorSection() == s)
                besoin += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, entete) + marge;
            if (besoin > entete->sectionSize(s) + Tolerance)
                coupes << QStringLiteral("colonne \"%1\" (%2 px) dans %3 px")
                              .arg(t)
                              .arg(besoin)
                              .arg(entete->sectionSize(s));
        }
        return coupes.join(QStringLiteral(", "));
    }
    // A list whose lines wrap in its width: each line whole in its row.
    if (auto* liste = qobject_cast<const QListWidget*>(c);
        liste && qobject_cast<const LignesRepliees*>(liste->itemDelegate()))
        return lignesCoupees(liste);
    if (auto* liste = qobject_cast<const QListView*>(c);
        liste && liste->model() && liste->viewMode() == QListView::ListMode) {
        // Each entry of a list on one line: its text within the list's width,
        // unless the list scrolls sideways.
        if (liste->horizontalScrollBar()->isVisible())
            return {};
        const QAbstractItemModel* m = liste->model();
        const int largeur = liste->viewport()->width();
        // Each entry gets the focus frame margin plus 1 px on each side.
        const int marge = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1);
        QStringList coupes;
        // At most the first 1000 rows are measured, which bounds the time spent on long models.
        for (int r = 0; r < std::min(m->rowCount(liste->rootIndex()), 1000); ++r) {
            const QModelIndex i = m->index(r, liste->modelColumn(), liste->rootIndex());
            if (liste->isRowHidden(r))
                continue;
            const QString t = i.data(Qt::DisplayRole).toString();
            int besoin = QFontMetrics(liste->font()).horizontalAdvance(t) + marge;
            // An entry with a decoration also needs the list's icon width, or the style's small
            // icon size when no icon size is set, plus 4 px.
            if (!i.data(Qt::DecorationRole).isNull())
                besoin += liste->iconSize().isValid() ? liste->iconSize().width() + 4
                                                      : style->pixelMetric(QStyle::PM_SmallIconSize) + 4;
            if (besoin > largeur + Tolerance)
                coupes << QStringLiteral("entrée \"%1\" (%2 px) dans %3 px").arg(t).arg(besoin).arg(largeur);
        }
        // Beyond three cut entries, only three are named. With five, the line reads "a, b, c et 2
        // autres".
        if (coupes.size() > 3)
            return coupes.mid(0, 3).join(QStringLiteral(", ")) + QStringLiteral(" et %1 autres").arg(coupes.size() - 3);
        return coupes.join(QStringLiteral(", "));
    }
    if (auto* liste = qobject_cast<const QComboBox*>(c)) {
        // An editable combo box is skipped. For the others, the width of every item is compared
        // with the edit field, not just the current item.
        if (liste->isEditable())
            return {};
        QStyleOptionComboBox opt;
        opt.initFrom(liste);
        opt.editable = false;
        opt.frame = liste->hasFrame();
        const QRect zone = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, liste);
        QStringList coupes;
        for (int i = 0; i < liste->count(); ++i) {
            const QString t = liste->itemText(i);
            if (fm.horizontalAdvance(t) > zone.width() + Tolerance)
                coupes << decrireTaille(fm, t, zone);
        }
        return coupes.join(QStringLiteral(", "));
    }
    return {};
}

QStringList VerificationDisposition::verifier(const QWidget* fenetre) const
{
    QStringList fautes;
    const QString nomFenetre = nomDe(fenetre);
    // Each fault becomes "window/control : what". A fault of the window itself reads
    // "window/window".
    auto faute = [&](const QWidget* w, const QString& quoi) {
        fautes << QStringLiteral("%1/%2 : %3").arg(nomFenetre, nomDe(w), quoi);
    };

    const QRect cadreFenetre = fenetre->frameGeometry();
    // frameGeometry() includes the decorations, so the title bar and borders must also fit on the
    // screen.
    if (!m_ecran.contains(cadreFenetre))
        faute(fenetre, QStringLiteral("fenêtre hors de l'écran (%1,%2 %3 x %4)")
                           .arg(cadreFenetre.x())
                           .arg(cadreFenetre.y())
                           .arg(cadreFenetre.width())
                           .arg(cadreFenetre.height()));
    const QString titre = fenetre->windowTitle();
    if (titre.contains(u'&'))
        faute(fenetre, QStringLiteral("« & » dans le titre \"%1\"").arg(titre));
    // The title bar draws its title bold and keeps about 100 px for its
    // icon and buttons.
    QFont policeTitre = QApplication::font();
    policeTitre.setBold(true);
    const int titreLargeur = QFontMetrics(policeTitre).horizontalAdvance(titre);
    // A full-screen window has no title bar. A 200 px title is a fault in a window 299 px wide,
    // but not in one 300 px wide.
    if (!fenetre->isFullScreen() && titreLargeur + 100 > fenetre->width())
        faute(
            fenetre,
            QStringLiteral("titre \"%1\" (%2 px) coupé dans %3 px").arg(titre).arg(titreLargeur).arg(fenetre->width()));

    // All descendants, at every depth. Their order is the order of the faults.
    const QList<QWidget*> controles = fenetre->findChildren<QWidget*>();
    for (QWidget* w : controles) {
        // Child windows, hidden controls and controls of zero size are not looked at.
        if (w->isWindow() || !w->isVisible() || w->width() <= 0 || w->height() <= 0)
            continue;
        const bool nomme = estNomme(w);
        const bool defile = dansDefilement(w, fenetre);
        // The window's client origin on screen, plus the control's offset inside the window.
        const QRect surEcran(fenetre->geometry().topLeft() + w->mapTo(fenetre, QPoint(0, 0)), w->size());
        // A control parked wholly outside its window is never seen.
        const QRect dansFenetre(w->mapTo(fenetre, QPoint(0, 0)), w->size());
        if (!fenetre->rect().intersects(dansFenetre))
            continue;
        // Controls inside a scroll area may lie beyond the screen or their parent, so only named
        // controls outside one are placed.
        if (nomme && !defile) {
            // A parent overrun is only checked for a control that is on the screen, and 1 px past
            // any edge is allowed.
            if (!m_ecran.contains(surEcran))
                faute(w, QStringLiteral("hors de l'écran (%1,%2 %3 x %4)")
                             .arg(surEcran.x())
                             .arg(surEcran.y())
                             .arg(surEcran.width())
                             .arg(surEcran.height()));
            else if (QWidget* p = w->parentWidget();
                     p && p != fenetre
                     && !p->rect().adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance).contains(w->geometry()))
                faute(w, QStringLiteral("dépasse de %1 (%2,%3 %4 x %5 dans %6 x %7)")
                             .arg(nomDe(p))
                             .arg(w->x())
                             .arg(w->y())
                             .arg(w->width())
                             .arg(w->height())
                             .arg(p->width())
                             .arg(p->height()));
        }
        if (!m_textesIgnores.contains(w->objectName())) {
            const QString debord = texteDebordant(w);
            if (!debord.isEmpty())
                faute(w, QStringLiteral("texte coupé : ") + debord);
        }
        QString texte;
        if (esperluetteVisible(w, &texte))
            faute(w, QStringLiteral("« & » affiché dans \"%1\"").arg(texte));
        // Header sections are checked for "&" in either orientation, while texteDebordant measures
        // only horizontal headers.
        if (auto* entete = qobject_cast<const QHeaderView*>(w); entete && entete->model()) {
            for (int s = 0; s < entete->count(); ++s) {
                const QString t = entete->model()->headerData(s, entete->orientation(), Qt::DisplayRole).toString();
                if (!entete->isSectionHidden(s) && t.contains(u'&'))
                    faute(w, QStringLiteral("« & » affiché dans \"%1\"").arg(t));
            }
        }
        // The colour check needs a caption, so only controls whose texteDe is non-empty are
        // compared.
        if (!texteDe(w).isEmpty()) {
            const QColor encre = w->palette().color(w->foregroundRole());
            const QColor fond = fondSous(w);
            if (proches(encre, fond))
                faute(w, QStringLiteral("texte de la couleur du fond (%1 sur %2)").arg(encre.name(), fond.name()));
        }
    }

    // Sibling controls, by parent.
    QList<const QWidget*> parents{fenetre};
    // Every visible control is a possible parent, named or not, so named siblings inside anonymous
    // containers are compared too.
    for (QWidget* w : controles)
        if (!w->isWindow() && w->isVisible())
            parents << w;
    for (const QWidget* p : parents) {
        if (qobject_cast<const QAbstractScrollArea*>(p) && !qobject_cast<const QAbstractScrollArea*>(p)->viewport())
            continue;
        QList<const QWidget*> enfants;
        // Only direct children that are visible, named and not scroll bars take part in the
        // overlap check.
        for (QObject* o : p->children())
            if (auto* w = qobject_cast<const QWidget*>(o);
                w && !w->isWindow() && w->isVisible() && estNomme(w) && !qobject_cast<const QScrollBar*>(w))
                enfants << w;
        for (qsizetype i = 0; i < enfants.size(); ++i)
            for (qsizetype j = i + 1; j < enfants.size(); ++j) {
                const QRect commun = enfants[i]->geometry().intersected(enfants[j]->geometry());
                // Overlaps of 2 px or less in either direction are ignored, such as two frames
                // that share a border.
                if (commun.width() <= 1 + Tolerance || commun.height() <= 1 + Tolerance)
                    continue;
                const QString a = enfants[i]->objectName(), b = enfants[j]->objectName();
                // A "name|*" entry lets that control lie under any sibling, whichever of the two
                // it is.
                if (m_chevauchements.contains(a + u'|' + b) || m_chevauchements.contains(a + QStringLiteral("|*"))
                    || m_chevauchements.contains(b + QStringLiteral("|*")))
                    continue;
                // Each overlapping pair gives one fault, reported on the child that comes first in
                // children().
                faute(enfants[i], QStringLiteral("chevauche %1 (%2 x %3 px)")
                                      .arg(nomDe(enfants[j]))
                                      .arg(commun.width())
                                      .arg(commun.height()));
            }
    }

    // A titled frame covered by a control of another parent stacked above
    // it: a higher-level control (a child of one of the frame's ancestors)
    // that lies over the frame and was raised after the frame's own branch.
    for (QWidget* cadre : controles) {
        // Only named, visible group boxes outside scroll areas are checked.
        if (!qobject_cast<const QGroupBox*>(cadre) || !cadre->isVisible() || !estNomme(cadre)
            || dansDefilement(cadre, fenetre))
            continue;
        // The frame is placed in window coordinates, because the covering controls sit at other
        // levels of the tree.
        const QRect zoneCadre(cadre->mapTo(fenetre, QPoint(0, 0)), cadre->size());
        // Climbs from the frame toward the window. At each level, the ancestor's children that
        // come after the branch holding the frame are stacked above it, since raising a widget
        // moves it to the end of children().
        for (const QWidget* branche = cadre; branche != fenetre && branche->parentWidget();
             branche = branche->parentWidget()) {
            const QWidget* ancetre = branche->parentWidget();
            // The frame's own siblings were compared in the pairwise pass above.
            if (branche == cadre)
                continue; // its siblings: checked above
            const QObjectList& freres = ancetre->children();
            // indexOf() + 1 starts just past the branch, so only children raised above it are
            // tested.
            for (qsizetype k = freres.indexOf(branche) + 1; k < freres.size(); ++k) {
                auto* w = qobject_cast<const QWidget*>(freres[k]);
                if (!w || w->isWindow() || !w->isVisible() || !estNomme(w))
                    continue;
                const QRect commun = zoneCadre.intersected(QRect(w->mapTo(fenetre, QPoint(0, 0)), w->size()));
                if (commun.width() <= 1 + Tolerance || commun.height() <= 1 + Tolerance)
                    continue;
                // One fault for each covering control at each level where the overlap exceeds 2 px
                // both ways.
                faute(cadre,
                      QStringLiteral("sous %1 (%2 x %3 px)").arg(nomDe(w)).arg(commun.width()).arg(commun.height()));
            }
        }
    }
    return fautes;
}
