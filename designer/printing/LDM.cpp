#include "LDM.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

LDM::LDM(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("LDM"));
    setWindowTitle(QStringLiteral("Livre du maitre"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* colonne = new QVBoxLayout(this);
    auto* note = new QLabel(
        QStringLiteral("L'impression du livre du maître n'est pas encore disponible dans cette version."), this);
    note->setObjectName(QStringLiteral("Label1"));
    note->setWordWrap(true);
    auto* retour = new QPushButton(QStringLiteral("&Retour"), this);
    retour->setObjectName(QStringLiteral("Command1"));
    colonne->addWidget(note);
    colonne->addWidget(retour, 0, Qt::AlignRight);
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
    resize(480, 160);
}

void LDM::closeEvent(QCloseEvent* evenement)
{
    Q_EMIT ferme();
    QWidget::closeEvent(evenement);
}
