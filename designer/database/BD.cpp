#include "BD.h"
#include "Organisate.h"
#include "Twips.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

BD::BD(Organisate* principale)
    : QDialog(principale)
    , m_principale(principale)
{
    setObjectName(QStringLiteral("BD"));
    setWindowTitle(QStringLiteral("Base de donnée texte"));
    setModal(true);
    auto* colonne = new QVBoxLayout(this);
    auto* base = new QLabel(principale ? principale->db : QString());
    base->setObjectName(QStringLiteral("LabBase"));
    base->setTextFormat(Qt::PlainText);
    colonne->addWidget(base);
    colonne->addStretch();
    auto* retour = new QPushButton(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("Retour"));
    colonne->addWidget(retour, 0, Qt::AlignRight);
    connect(retour, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(Twips::versPixels(QSize(7500, 5000)));
}

void BD::showEvent(QShowEvent* evenement)
{
    QDialog::showEvent(evenement);
    if (m_charge)
        return;
    m_charge = true;
    // The caller's hourglass, once the window is there.
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
