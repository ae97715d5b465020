#include "LanceOutilsEntretien.h"
#include "ControleDonnees.h"
#include "ListeDossiers.h"
#include "Organisate.h"
#include "RenommeLecteurs.h"
#include "Renumeroteur.h"

#include <QIcon>
#include <QPointer>

void LanceRenommeLecteurs(Organisate* fenetre)
{
    if (!fenetre)
        return;
    const auto* dir1 = fenetre->findChild<ListeDossiers*>(QStringLiteral("Dir1"));
    fenetre->hide();
    // A window of its own, so that its controls never answer for the main
    // window's of the same names; it goes with the main window.
    auto* outil = new RenommeLecteurs(fenetre, dir1 ? dir1->chemin() : QString());
    QObject::connect(fenetre, &QObject::destroyed, outil, [outil] { delete outil; });
    outil->show();
}

void LanceRenumeroteur(Organisate* fenetre, const QIcon& icone)
{
    if (!fenetre)
        return;
    const QString base = fenetre->Data1().nomBase();
    fenetre->FermeBase();
    fenetre->hide();
    auto* outil = new Renumeroteur(fenetre, base);
    const QPointer<Organisate> principale(fenetre);
    QObject::connect(outil, &QObject::destroyed, fenetre, [principale] {
        if (principale)
            principale->OuvreBase();
    });
    QObject::connect(fenetre, &QObject::destroyed, outil, [outil] { delete outil; });
    outil->setWindowIcon(icone);
    outil->show();
}
