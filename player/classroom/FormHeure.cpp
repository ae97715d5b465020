#include "FormHeure.h"
#include "Ecran.h"
#include "Horloge.h"
#include "LocaleSysteme.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

FormHeure::FormHeure(HoteFenetres& m)
    : FenetreLecteur(m, QStringLiteral("FormHeure"), true, true)
{
    auto* colonne = new QVBoxLayout(this);
    LHeure = new QLabel(this);
    LHeure->setObjectName(QStringLiteral("LHeure"));
    LJour = new QLabel(this);
    LJour->setObjectName(QStringLiteral("LJour"));
    for (QLabel* l : {LHeure, LJour}) {
        l->setAlignment(Qt::AlignCenter);
        colonne->addWidget(l);
    }
    rafraichir();
    adjustSize();
    const QSize ecran = Ecran::taillePixels();
    move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
    m_minuterie = new QTimer(this);
    m_minuterie->setInterval(1000);
    connect(m_minuterie, &QTimer::timeout, this, [this] {
        rafraichir();
        if (++m_tics >= 3)
            close();
    });
    m_minuterie->start();
    show();
}

void FormHeure::rafraichir()
{
    const QDateTime maintenant = Horloge::maintenant();
    LHeure->setText(LocaleSysteme::heure(maintenant.time()));
    LJour->setText(LocaleSysteme::majuscules(LocaleSysteme::dateMotif(maintenant.date(), QStringLiteral("dddd dd mmmm"))));
}

void FormHeure::mousePressEvent(QMouseEvent*)
{
    close();
}

void FormHeure::dechargement()
{
    m_minuterie->stop();
}
