/*
 * Thin handlers that read the chosen file and the typed name from the widgets, call the renaming
 * or wastebasket helpers, then read the list again.
 */
#include "FichiersVuesDisque.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "EnvoieCorbeille.h"
#include "ListeFichiers.h"
#include "RenommageVue.h"

#include <QLineEdit>

namespace FichiersVuesDisque {

void renommer(QWidget* fenetre, const QString& dossierVues, ListeFichiers* file2, QLineEdit* text4)
{
    const QString nouveau = text4->text();
    if (nouveau.isEmpty() || !file2->isVisible())
        return;
    // The callback puts the replace question with Non as the default, and answers true only for
    // Oui.
    const RenommageVue::Resultat r = RenommageVue::renommer(dossierVues, file2->fichier(), nouveau, [fenetre] {
        return Dialogues::courant().message(fenetre, QStringLiteral("Ce fichier existe, voulez vous le remplacer ?"),
                                            QStringLiteral("Attention"), Dialogues::Icone::Information,
                                            Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
               == Dialogues::Reponse::Oui;
    });
    switch (r) {
    case RenommageVue::Resultat::Renomme:
    case RenommageVue::Resultat::Garde:
        file2->rafraichir();
        text4->clear();
        break;
    case RenommageVue::Resultat::Refuse: Dialogues::courant().bip(); break;
    // Other outcomes leave the list and the box as they are.
    default: break;
    }
}

void supprimer(QWidget* fenetre, ListeFichiers* file2)
{
    const QString nom = file2->fichier();
    if (nom.isEmpty() || !file2->isVisible())
        return;
    // The full path joins the list's own folder with the chosen name; the list is read again
    // afterwards, whatever happened.
    EnvoieCorbeille(CheminWindows::joindre(file2->chemin(), nom), fenetre);
    file2->rafraichir();
}

}
