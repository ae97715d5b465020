/*
 * Maps a button's object name to one of the designer's printing tools. contexte() reads the main
 * window at the moment of the click: the editor's course file, entries and database, then the
 * folder and files of the children named Dir1, File1 and File2 when they exist. ouvre() hides the
 * main window, shows the tool and shows the main window again when the tool emits ferme.
 */
#include "LanceImpression.h"
#include "CheminWindows.h"
#include "ContexteConcepteur.h"
#include "ImpressionDeroule.h"
#include "EditeurDeroule.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "Imprimante.h"
#include "LDM.h"
#include "Organisate.h"
#include "VisioMain.h"

#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPointer>

namespace {
ContexteConcepteur contexte(Organisate* fenetre)
{
    ContexteConcepteur c;
    const EditeurDeroule& editeur = fenetre->editeur();
    c.fichierSQD = editeur.fichierSQD();
    c.entrees = editeur.entrees();
    c.db = fenetre->db();
    if (const auto* dir1 = fenetre->findChild<ListeDossiers*>(QStringLiteral("Dir1")))
        c.dossierCours = dir1->chemin();
    if (const auto* file1 = fenetre->findChild<ListeFichiers*>(QStringLiteral("File1")))
        c.fichierCours = file1->fichier();
    if (const auto* file2 = fenetre->findChild<ListeFichiers*>(QStringLiteral("File2")))
        c.dossierVues = file2->chemin();
    // Without a File2 list, or with one that names no folder, the views' folder is the editor's
    // own path.
    if (c.dossierVues.isEmpty())
        c.dossierVues = editeur.chemin();
    return c;
}

template <typename Fenetre> void ouvre(Organisate* principale, Fenetre* outil, const QIcon& icone)
{
    // The main window may be gone by the time the tool closes; the guarded pointer turns the show
    // into nothing then.
    QPointer<Organisate> retour(principale);
    QObject::connect(outil, &Fenetre::ferme, principale, [retour] {
        if (retour)
            retour->show();
    });
    // A null icon leaves the tool with its own icon.
    if (!icone.isNull())
        outil->setWindowIcon(icone);
    principale->hide();
    outil->show();
}
}

bool LanceImpression(Organisate* fenetre, const QString& bouton, const QIcon& icone)
{
    if (!fenetre)
        return false;
    if (bouton == QStringLiteral("Command15")) {
        ouvre(fenetre, new VisioMain(contexte(fenetre)), icone);
        return true;
    }
    if (bouton == QStringLiteral("Command16")) {
        ouvre(fenetre, new Imprimante(contexte(fenetre).dossierVues), icone);
        return true;
    }
    if (bouton == QStringLiteral("Command13")) {
        const ContexteConcepteur c = contexte(fenetre);
        const auto* labChem = fenetre->findChild<QLabel*>(QStringLiteral("LabChem"));
        const auto* list1 = fenetre->findChild<QListWidget*>(QStringLiteral("List1"));
        // A missing LabChem or List1 gives an empty path and a count of 0.
        ImpressionDeroule::imprime(fenetre, {c.fichierSQD, c.fichierCours, labChem ? labChem->text() : QString(),
                                             list1 ? int(list1->count()) : 0});
        return true;
    }
    if (bouton == QStringLiteral("CLivreduMaitre")) {
        ouvre(fenetre, new LDM(contexte(fenetre)), icone);
        return true;
    }
    return false;
}
