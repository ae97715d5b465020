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
        if (!m_retour)
            Q_EMIT clic(ligne);
    });
    connect(liste, &QListWidget::clicked, this, [this](const QModelIndex& index) {
        if (!m_change && index.isValid() && index.row() == m_liste->currentRow())
            Q_EMIT clic(index.row());
        m_change = true;
    });
}

void ClicLigne::revenir(int ligne)
{
    remettre(ligne);
    // A press of the mouse highlights the line pressed after it made it the
    // current one, which is when the click was refused: the highlight comes
    // back once the press is handled.
    QMetaObject::invokeMethod(
        this, [this, ligne] { remettre(ligne); }, Qt::QueuedConnection);
}

void ClicLigne::remettre(int ligne)
{
    if (ligne >= m_liste->count())
        return;
    m_retour = true;
    m_liste->setCurrentRow(ligne);
    m_retour = false;
}

bool ClicLigne::eventFilter(QObject* objet, QEvent* evenement)
{
    // Compared, never asked of the list: the list may be in its destructor.
    if (objet == m_vue && evenement->type() == QEvent::MouseButtonPress)
        m_change = false;
    return QObject::eventFilter(objet, evenement);
}
