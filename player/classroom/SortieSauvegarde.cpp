#include "SortieSauvegarde.h"
#include "DernierCours.h"
#include "DossierProgramme.h"
#include "FichierReprise.h"
#include "Horloge.h"
#include "MonLatte.h"
#include "Quitter.h"
#include "ReglagesRegistre.h"
#include "TelecStagiaire.h"
#include "frmSplash.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

void SortieSauvegarde(MonLatte& m, Quitter& q)
{
    frmSplash* ecran = m.Charge(m.FenSplash);
    ecran->Lversion->hide();
    ecran->show();
    m.hide();
    q.hide();
    QCoreApplication::processEvents();
    if (m.termine())
        return;
    m.EffaceTeleInst();

    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    auto ecrit = [&](const char* section, const char* cle, const QString& valeur) {
        r.EcritReglage(app, QString::fromLatin1(section), QString::fromLatin1(cle), valeur);
    };
    auto un = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    m.EnregistrePositions();
    ecrit("Positions", "Stagiaires", m.StagiaireON ? QStringLiteral("True") : QStringLiteral("False"));
    ecrit("Configuration", "Focus", un(q.Check3));
    ecrit("Configuration", "WEB", un(q.Check4));
    ecrit("Configuration", "SON", un(q.Check5));
    const QDate aujourdhui = Horloge::aujourdhui();
    DernierCours::retenir(m.navigation().fichier(), aujourdhui);
    FichierReprise::ecrire(m.navigation().chemin(), m.navigation().etap(), aujourdhui);
    if (m.StagiaireON) {
        QString fin = QStringLiteral("End");
        TelecStagiaire(m, fin);
    }
    if (m.FenSplash)
        m.FenSplash->T->setInterval(100);
}
