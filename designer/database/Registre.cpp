#include "Registre.h"
#include "LitAppNom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

Registre::Registre(QWidget* principale)
    : QWidget(principale, Qt::Window)
{
    setObjectName(QStringLiteral("Registre"));
    setWindowTitle(QStringLiteral("Configuration"));
    auto* colonne = new QVBoxLayout(this);
    m_tApp = new QLineEdit;
    m_tApp->setObjectName(QStringLiteral("TApp"));
    colonne->addWidget(m_tApp);
    colonne->addStretch();
    auto* retour = new QPushButton(QStringLiteral("&Retour"));
    retour->setObjectName(QStringLiteral("Retour"));
    colonne->addWidget(retour, 0, Qt::AlignRight);
    connect(retour, &QPushButton::clicked, this, &QWidget::close);
}

Registre* Registre::ouvrir(QWidget* principale)
{
    auto* editeur = new Registre(principale);
    editeur->setAttribute(Qt::WA_DeleteOnClose);
    editeur->m_tApp->setText(sAppNom());
    editeur->showMaximized();
    return editeur;
}
