#include "NomsEntiers.h"
#include "LignesRepliees.h"
#include "PoliceAjustee.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

NomsEntiers* NomsEntiers::suivre(QListWidget* liste)
{
    return new NomsEntiers(liste);
}

NomsEntiers::NomsEntiers(QListWidget* liste)
    : QObject(liste)
    , m_objet(liste)
    , m_base(liste->font())
{
    liste->installEventFilter(this);
    liste->setItemDelegate(new LignesRepliees(liste));
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setTextElideMode(Qt::ElideNone);
    // Rows are laid out again for a new width, where lines wrap otherwise.
    liste->setResizeMode(QListView::Adjust);
    QAbstractItemModel* modele = liste->model();
    // Rows added one at a time (a list filled item by item) are measured
    // alone: the list is not measured again whole at each one.
    connect(modele, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int premiere, int derniere) { ajouterRangees(premiere, derniere); });
    connect(modele, &QAbstractItemModel::rowsRemoved, this, &NomsEntiers::ajuster);
    connect(modele, &QAbstractItemModel::modelReset, this, &NomsEntiers::ajuster);
    ajuster();
}

int NomsEntiers::place(const QListWidget* liste)
{
    const QStyle* style = liste->style();
    const int barre = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
    // The item's text margin each side, and a pixel each side for the type's
    // rendering.
    const int marges = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1 + 1);
    return std::max(1, liste->width() - 2 * liste->frameWidth() - barre - marges);
}

QListWidget* NomsEntiers::liste() const
{
    // Told through the object's own type: once the list's destruction has
    // begun (its model then resets as it goes) it is no longer a list, and
    // nothing of it is touched.
    return qobject_cast<QListWidget*>(m_objet);
}

void NomsEntiers::ajuster()
{
    QListWidget* const l = liste();
    if (!l)
        return;
    m_largeurMax = 0;
    m_plusLong.clear();
    ajouterRangees(0, l->count() - 1);
}

void NomsEntiers::ajouterRangees(int premiere, int derniere)
{
    QListWidget* const l = liste();
    if (m_enCours || !l)
        return;
    m_enCours = true;
    const QFontMetrics mesure(m_base);
    for (int i = std::max(0, premiere); i <= derniere && i < l->count(); ++i) {
        QListWidgetItem* item = l->item(i);
        item->setToolTip(item->text());
        const int largeur = mesure.horizontalAdvance(item->text());
        if (largeur > m_largeurMax) {
            m_largeurMax = largeur;
            m_plusLong = item->text();
        }
    }
    const QFont police = m_plusLong.isEmpty() ? m_base : PoliceAjustee::pour(m_base, m_plusLong, place(l));
    if (police != l->font())
        l->setFont(police);
    m_enCours = false;
}

bool NomsEntiers::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_objet && evenement->type() == QEvent::Resize)
        ajuster();
    return QObject::eventFilter(objet, evenement);
}
