#include "LignesRepliees.h"
#include "NomsEntiers.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace {
constexpr int drapeaux = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextWrapAnywhere;

// The rectangle that the lines of `texte` take in `largeur` pixels.
QRect lignes(const QFontMetrics& mesure, int largeur, const QString& texte)
{
    return mesure.boundingRect(QRect(0, 0, std::max(1, largeur), 1 << 20), drapeaux, texte);
}
}

LignesRepliees::LignesRepliees(QListWidget* liste)
    : QStyledItemDelegate(liste)
    , m_liste(liste)
{
}

QSize LignesRepliees::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    QSize taille = QStyledItemDelegate::sizeHint(option, index);
    const int place = NomsEntiers::place(m_liste);
    const QFontMetrics mesure(o.font);
    if (mesure.horizontalAdvance(o.text) > place) {
        const QRect r = lignes(mesure, place, o.text);
        taille.setHeight(std::max(taille.height(), taille.height() - mesure.height() + r.height()));
    }
    // No item reaches past the list's room: no horizontal scrolling.
    taille.setWidth(std::min(taille.width(), place));
    return taille;
}

void LignesRepliees::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem o(option);
    initStyleOption(&o, index);
    // Lines broken at the room sizeHint measured them in, so that they fill
    // their row as it was laid out.
    const int place = NomsEntiers::place(m_liste);
    if (QFontMetrics(o.font).horizontalAdvance(o.text) <= place) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget* vue = option.widget;
    const QStyle* style = vue ? vue->style() : QApplication::style();
    const int marge = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1;
    const QRect zone(o.rect.left() + marge, o.rect.top(), place, o.rect.height());
    // The background, the selection and the focus as the style draws them,
    // then the text on its lines.
    const QString texte = o.text;
    o.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &o, painter, vue);
    const bool choisi = o.state & QStyle::State_Selected;
    const QPalette::ColorGroup groupe = !(o.state & QStyle::State_Enabled) ? QPalette::Disabled
                                        : (o.state & QStyle::State_Active) ? QPalette::Normal
                                                                           : QPalette::Inactive;
    painter->save();
    painter->setFont(o.font);
    painter->setPen(o.palette.color(groupe, choisi ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(zone, drapeaux, texte);
    painter->restore();
}
