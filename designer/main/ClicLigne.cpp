#include "ClicLigne.h"

#include <QEvent>
#include <QListWidget>

ClicLigne::ClicLigne(QListWidget* liste)
    : QObject(liste)
    , m_liste(liste)
    , m_vue(liste->viewport())
{
    m_vue->installEventFilter(this);
    connect(liste, &QListWidget::currentRowChanged, this, [this](int ligne) {
        m_change = true;
        Q_EMIT clic(ligne);
    });
    connect(liste, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (!m_change && index.isValid() && index.row() == m_liste->currentRow())
            Q_EMIT clic(index.row());
        m_change = true;
    });
}

bool ClicLigne::eventFilter(QObject* objet, QEvent* evenement)
{
    // Compared, never asked of the list: the list may be in its destructor.
    if (objet == m_vue && evenement->type() == QEvent::MouseButtonPress)
        m_change = false;
    return QObject::eventFilter(objet, evenement);
}
