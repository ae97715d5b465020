#include "ClicLigne.h"

#include <QEvent>
#include <QListWidget>

ClicLigne::ClicLigne(QListWidget* liste)
    : QObject(liste)
    , m_liste(liste)
{
    liste->viewport()->installEventFilter(this);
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
    if (objet == m_liste->viewport() && evenement->type() == QEvent::MouseButtonPress)
        m_change = false;
    return QObject::eventFilter(objet, evenement);
}
