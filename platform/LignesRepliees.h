#pragma once
#include <QStyledItemDelegate>

class QListWidget;

// Draws the items of a list whole in its width: an item whose text is
// wider than its room (NomsEntiers::place) is written on as many lines as
// it takes, broken between words where it can and anywhere else where a
// word alone is wider, its row as tall as its lines; no item is ever wider
// than the list. Items that fit are drawn as the style draws them. The
// delegate belongs to the list and works on the window's thread.
class LignesRepliees : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit LignesRepliees(QListWidget* liste);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListWidget* m_liste;
};
