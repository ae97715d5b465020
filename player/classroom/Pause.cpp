#include "Pause.h"
#include "Horloge.h"
#include "Pauses.h"

#include <QLabel>
#include <QVBoxLayout>

Pause::Pause(HoteFenetres& m, Pauses& pauses)
    : FenetreLecteur(m, QStringLiteral("Pause"), true, true)
    , m_pauses(pauses)
{
    auto* colonne = new QVBoxLayout(this);
    LHeure = new QLabel(Horloge::maintenant().time().toString(QStringLiteral("HH:mm")), this);
    LHeure->setObjectName(QStringLiteral("LHeure"));
    LHeure->setAlignment(Qt::AlignCenter);
    colonne->addWidget(LHeure);
}

void Pause::marqueEtFerme()
{
    m_pauses.ajouterPassees();
    close();
}

void Pause::mousePressEvent(QMouseEvent*)
{
    marqueEtFerme();
}

void Pause::keyPressEvent(QKeyEvent*)
{
    marqueEtFerme();
}

void Pause::dechargement()
{
    m_pauses.definirRaison(QString());
}
