#include "frmSplash.h"
#include "Twips.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

frmSplash::frmSplash(HoteFenetres& m, QWidget* dialogue, std::function<void()> terminer)
    : FenetreLecteur(m, QStringLiteral("frmSplash"), true, false)
    , m_terminer(std::move(terminer))
{
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    auto* colonne = new QVBoxLayout(this);
    auto* titre = new QLabel(QStringLiteral("Logiciel d'Animation en Salle"), this);
    titre->setAlignment(Qt::AlignCenter);
    colonne->addWidget(titre);
    Lversion = new QLabel(QStringLiteral("Version :"), this);
    Lversion->setObjectName(QStringLiteral("Lversion"));
    Lversion->setAlignment(Qt::AlignRight);
    colonne->addWidget(Lversion);
    resize(Twips::versPixels(QSize(5760, 2925)));

    if (dialogue)
        dialogue->hide();
    T = new QTimer(this);
    T->setObjectName(QStringLiteral("T"));
    T->setInterval(80);
    connect(T, &QTimer::timeout, this, &frmSplash::T_Timer);
    T->start();
}

void frmSplash::T_Timer()
{
    if (++m_tics == 10)
        m_terminer();
}

void frmSplash::dechargement()
{
    T->stop();
}
