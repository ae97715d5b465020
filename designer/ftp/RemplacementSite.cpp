/*
 * Guards an upload: it looks for a file of the same name in the server listing and asks the author
 * before it is overwritten.
 */
#include "RemplacementSite.h"
#include "Dialogues.h"

#include <algorithm>

namespace RemplacementSite {

bool present(const QList<EntreeFTP>& liste, const QString& nom)
{
    // The match is exact and case-sensitive, and a folder of the same name does not count.
    return std::any_of(liste.cbegin(), liste.cend(), [&nom](const EntreeFTP& e) { return !e.dossier && e.nom == nom; });
}

bool confirmer(QWidget* fenetre, const QString& nom)
{
    return Dialogues::courant().message(fenetre,
                                        QStringLiteral("Le fichier ") + nom + QStringLiteral(" existe, Ecraser ?"),
                                        QStringLiteral("Attention"), Dialogues::Icone::Question,
                                        Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
           == Dialogues::Reponse::Oui;
}

}
