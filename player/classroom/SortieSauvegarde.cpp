#include "SortieSauvegarde.h"
#include "DernierCours.h"
#include "DossierProgramme.h"
#include "FichierReprise.h"
#include "Horloge.h"
#include "HoteSortie.h"
#include "NavigationCours.h"
#include "Quitter.h"
#include "ReglagesRegistre.h"
#include "RepeintImmediat.h"
#include "TelecStagiaire.h"
#include "frmSplash.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>

void SortieSauvegarde(HoteSortie& m, HoteStagiaires& stagiaires, Quitter& q)
{
    frmSplash* ecran = m.ecranDepart();
    ecran->Lversion->hide();
    ecran->show();
    m.fenetre()->hide();
    q.hide();
    // The leaving screen shows while the settings and files are written.
    RepeintImmediat::fenetre(ecran);
    m.EffaceTeleInst();

    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    auto ecrit = [&](const char* section, const char* cle, const QString& valeur) {
        r.EcritReglage(app, QString::fromLatin1(section), QString::fromLatin1(cle), valeur);
    };
    auto un = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    m.EnregistrePositions();
    ecrit("Positions", "Stagiaires", m.stagiairesAllumes() ? QStringLiteral("True") : QStringLiteral("False"));
    ecrit("Configuration", "Focus", un(q.Check3));
    ecrit("Configuration", "WEB", un(q.Check4));
    ecrit("Configuration", "SON", un(q.Check5));
    const QDate aujourdhui = Horloge::aujourdhui();
    DernierCours::retenir(m.coursOuvert().fichier(), aujourdhui);
    FichierReprise::ecrire(m.coursOuvert().chemin(), m.coursOuvert().etap(), aujourdhui);
    if (m.stagiairesAllumes()) {
        QString fin = QStringLiteral("End");
        TelecStagiaire(stagiaires, fin);
    }
    ecran->T->setInterval(100);
}
