#include "Pause.h"
#include "Horloge.h"
#include "InitPauses.h"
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
    MonLatte& m = m_principale;
    m.PauseM = m.PauseM || HeurePassee(m.Matin);
    m.PauseA = m.PauseA || HeurePassee(m.Soir);
    m.PauseDej = m.PauseDej || HeurePassee(m.Dejeuner);
    m.PauseDep = m.PauseDep || HeurePassee(m.Depart);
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
    m_principale.Raison.clear();
}
