/*
 * Runs the exit that keeps the page. It shows the leaving screen and hides the main window and the
 * dialog. It then writes the positions, trainee state, three options, last course and resume page,
 * and sends "End" to lit trainee screens. Every failure is collected and shown on the leaving
 * screen. The option values are read from the dialog's boxes, so the dialog must still exist when
 * this runs.
 */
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
#include <QStringList>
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
    bool reglagesEcrits = true;
    // Each result is ANDed into reglagesEcrits, so one failed write makes the flag false while the
    // remaining writes still run.
    auto ecrit = [&](const char* section, const char* cle, const QString& valeur) {
        reglagesEcrits &= r.EcritReglage(app, QString::fromLatin1(section), QString::fromLatin1(cle), valeur);
    };
    // A checked box is stored as "1", an unchecked one as "0".
    auto un = [](const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); };
    m.EnregistrePositions();
    ecrit("Positions", "Stagiaires", m.stagiairesAllumes() ? QStringLiteral("True") : QStringLiteral("False"));
    ecrit("Configuration", "Focus", un(q.Check3));
    ecrit("Configuration", "WEB", un(q.Check4));
    ecrit("Configuration", "SON", un(q.Check5));
    const QDate aujourdhui = Horloge::aujourdhui();
    const bool coursRetenu = DernierCours::retenir(m.coursOuvert().fichier(), aujourdhui);
    const bool pageEcrite = FichierReprise::ecrire(m.coursOuvert().chemin(), m.coursOuvert().etap(), aujourdhui);
    // Only trainee screens that are lit receive the end message.
    if (m.stagiairesAllumes()) {
        QString fin = QStringLiteral("End");
        TelecStagiaire(stagiaires, fin);
    }
    // What could not be kept is said on the leaving screen, which then stays
    // long enough to be read.
    QStringList echecs;
    if (!pageEcrite)
        echecs << QStringLiteral("La page n'a pas été conservée : le fichier « %1 » ne peut pas être écrit.")
                      .arg(FichierReprise::fichier(m.coursOuvert().chemin()));
    if (!coursRetenu)
        echecs << QStringLiteral("Le cours ne sera pas rouvert au prochain démarrage : il n'a pas pu être retenu.");
    if (!reglagesEcrits)
        echecs << QStringLiteral("Les options n'ont pas pu être enregistrées.");
    // With every write done, nothing is shown and the screen keeps only its version label hidden.
    if (!echecs.isEmpty())
        ecran->signalerEchecs(echecs);
    // The leaving screen's timer T is set to 100 ms last, after any failures were handed over.
    ecran->T->setInterval(100);
}
