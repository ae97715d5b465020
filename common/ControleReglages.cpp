/*
 * Shows at most one warning box about the settings store, checking in order whether it is usable
 * but read-only, usable but held by another program, or not usable at all. A usable store that is
 * neither shows nothing. Each text appends the store's own erreur() message, and only the unusable
 * case uses the critical icon.
 */
#include "ControleReglages.h"
#include "Dialogues.h"
#include "ReglagesRegistre.h"

namespace ControleReglages {

void signalerSiInutilisable(QWidget* parent)
{
    const ReglagesRegistre& reglages = ReglagesRegistre::courant();
    // Read-only is checked before occupe(), so a store that is both gets only the read-only
    // warning.
    if (reglages.utilisable() && reglages.lectureSeule()) {
        Dialogues::courant().message(parent,
            QStringLiteral("Les réglages sont en lecture seule :\n%1\n\n"
                           "Le programme les lit mais n'enregistrera aucun réglage.").arg(reglages.erreur()),
            QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return;
    }
    if (reglages.utilisable() && reglages.occupe()) {
        Dialogues::courant().message(
            parent,
            QStringLiteral("Les réglages sont tenus par un autre programme :\n%1\n\n"
                           "Le programme démarre avec les réglages qu'il a pu lire, n'écrase aucun réglage "
                           "qu'il n'a pas lu, et lit les autres dès qu'ils sont libres.")
                .arg(reglages.erreur()),
            QStringLiteral("Attention"), Dialogues::Icone::Exclamation);
        return;
    }
    if (reglages.utilisable())
        return;
    Dialogues::courant().message(parent,
        QStringLiteral("Les réglages ne peuvent pas être lus :\n%1\n\n"
                       "Le programme continue avec les valeurs par défaut et n'enregistrera aucun réglage. "
                       "Le fichier des réglages n'a pas été modifié.").arg(reglages.erreur()),
        QStringLiteral("Attention"), Dialogues::Icone::Critique);
}

}
