/*
 * Asks the one Oui/Non question only when `modif` is true; otherwise answers true at once.
 */
#include "TravailNonEnregistre.h"
#include "Dialogues.h"

bool TravailNonEnregistre::continuer(QWidget* fenetre, bool modif)
{
    return !modif
           || Dialogues::courant().message(
                  fenetre, QStringLiteral("Votre travail n'a pas été enregistré, continuer cependant ???"),
                  QStringLiteral("Attention"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
                  == Dialogues::Reponse::Oui;
}
