#include "Pause.h"
#include "Horloge.h"
#include "MonLatte.h"

#include <QLabel>
#include <QVBoxLayout>

Pause::Pause(MonLatte& m)
    : FenetreLecteur(m, QStringLiteral("Pause"), true, true)
{
    auto* colonne = new QVBoxLayout(this);
    LHeure = new QLabel(Horloge::maintenant().time().toString(QStringLiteral("HH:mm")), this);
    LHeure->setObjectName(QStringLiteral("LHeure"));
    LHeure->setAlignment(Qt::AlignCenter);
    colonne->addWidget(LHeure);
}

void Pause::marqueEtFerme()
{
    m_principale.pauses().ajouterPassees();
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
    m_principale.pauses().definirRaison(QString());
}
