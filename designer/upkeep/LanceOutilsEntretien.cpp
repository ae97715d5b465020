#include "LanceOutilsEntretien.h"
#include "ApplicationConcepteur.h"
#include "CheminWindows.h"
#include "ControleDonnees.h"
#include "EditeurDeroule.h"
#include "ListeDossiers.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "CarteLecteurs.h"
#include "RenommagesVues.h"
#include "RenommeLecteurs.h"
#include "Renumeroteur.h"
#include "SiMontre.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <memory>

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
    // With a course open, the tool opens on its views folder and on the
    // folder of its course file.
    const EditeurDeroule& cours = fenetre->editeur();
    if (!cours.fichierSQD().isEmpty() && !cours.chemin().isEmpty()) {
        ReglagesRegistre& reglages = ReglagesRegistre::courant();
        reglages.EcritReglage(ApplicationConcepteur::nom(), QStringLiteral("REN_Chemin"), QStringLiteral("départ"),
                              cours.chemin());
        reglages.EcritReglage(ApplicationConcepteur::nom(), QStringLiteral("REN_Chemin"), QStringLiteral("départ2"),
                              CheminWindows::dossier(cours.fichierSQD()));
    }
    fenetre->FermeBase();
    fenetre->hide();
    auto* outil = new Renumeroteur(fenetre, base);
    // The main window deletes the tool when it goes, from inside its own
    // destructor: nothing may then be asked of it, not even through a guarded
    // pointer. The flag says whether the tool goes while it still stands.
    const auto principaleDebout = std::make_shared<bool>(true);
    const QPointer<Organisate> principale(fenetre);
    // The views the tool renames in the course's folder: a list with unsaved
    // changes follows them, so that its save names the same pictures.
    const auto renommages = std::make_shared<RenommagesVues>();
    const QString vuesDuCours = versNatif(cours.chemin());
    QObject::connect(outil, &Renumeroteur::vuesRenommees, fenetre,
                     [renommages, vuesDuCours](const QString& dossier, const QList<QPair<QString, QString>>& r) {
                         if (!vuesDuCours.isEmpty() && versNatif(dossier) == vuesDuCours)
                             renommages->ajouter(r);
                     });
    QObject::connect(outil, &QObject::destroyed, fenetre, [principale, principaleDebout, renommages] {
        if (!*principaleDebout || !principale)
            return;
        principale->OuvreBase();
        EditeurDeroule& editeur = principale->editeur();
        if (editeur.modif() && !renommages->vide())
            editeur.suivreVues([renommages](const QString& nom) { return renommages->suivre(nom); });
    });
    QObject::connect(fenetre, &QObject::destroyed, outil, [outil, principaleDebout] {
        *principaleDebout = false;
        delete outil;
    });
    outil->setWindowIcon(icone);
    outil->show();
}

QList<QPushButton*> BoutonsEntretien(Organisate* fenetre)
{
    auto* command14 = new QPushButton(QStringLiteral("Lecteur"));
    command14->setIcon(QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon));
    command14->setObjectName(QStringLiteral("Command14"));
    command14->setToolTip(
        QStringLiteral("Change le chemin des vues d'un répertoire de fichiers SQD. (pour initiés seulement)."));
    auto* command23 = new QPushButton(QStringLiteral("Réorg livret"));
    command23->setObjectName(QStringLiteral("Command23"));
    command23->setToolTip(QStringLiteral("Réorganisation après modif de livret."));
    command23->setIcon(QApplication::style()->standardIcon(QStyle::SP_BrowserReload));
    QObject::connect(command14, &QPushButton::clicked, fenetre,
                     SiMontre::garde(command14, [fenetre] { LanceRenommeLecteurs(fenetre); }));
    QObject::connect(command23, &QPushButton::clicked, fenetre, SiMontre::garde(command23, [fenetre, command23] {
                         LanceRenumeroteur(fenetre, command23->icon());
                     }));
    return {command14, command23};
}
