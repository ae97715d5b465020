#include "NomsEntiers.h"
#include "PoliceAjustee.h"

#include <QEvent>
#include <QFontMetrics>
#include <QListWidget>
#include <QStyle>
#include <algorithm>

NomsEntiers* NomsEntiers::suivre(QListWidget* liste, int longueurMax)
{
    return new NomsEntiers(liste, longueurMax);
}

NomsEntiers::NomsEntiers(QListWidget* liste, int longueurMax)
    : QObject(liste)
    , m_liste(liste)
    , m_base(liste->font())
    , m_longueurMax(longueurMax)
{
    liste->installEventFilter(this);
    QAbstractItemModel* modele = liste->model();
    connect(modele, &QAbstractItemModel::rowsInserted, this, &NomsEntiers::ajuster);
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

void NomsEntiers::ajuster()
{
    if (m_enCours)
        return;
    m_enCours = true;
    const QFontMetrics mesure(m_base);
    QString plusLong;
    int largeurMax = 0;
    for (int i = 0; i < m_liste->count(); ++i) {
        QListWidgetItem* item = m_liste->item(i);
        item->setToolTip(item->text());
        if (item->text().size() > m_longueurMax)
            continue;
        const int largeur = mesure.horizontalAdvance(item->text());
        if (largeur > largeurMax) {
            largeurMax = largeur;
            plusLong = item->text();
        }
    }
    const QFont police = plusLong.isEmpty() ? m_base : PoliceAjustee::pour(m_base, plusLong, place(m_liste));
    if (police != m_liste->font())
        m_liste->setFont(police);
    m_enCours = false;
}

bool NomsEntiers::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_liste && evenement->type() == QEvent::Resize)
        ajuster();
    return QObject::eventFilter(objet, evenement);
}
