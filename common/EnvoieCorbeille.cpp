/*
 * Asks the user to confirm, then moves one file to the desktop trash through Qt. A missing file or
 * a refusal answers false, and no dialog is shown for a missing file.
 */
#include "EnvoieCorbeille.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"

#include <QFile>
#include <QFileInfo>

bool EnvoieCorbeille(const QString& chemin, QWidget* parent)
{
    if (chemin.isEmpty())
        return false;
    const QString natif = versNatif(chemin);
    const QFileInfo info(natif);
    // An empty native path stops here before any dialog is shown, as an empty `chemin` did above.
    if (natif.isEmpty() || !info.exists())
        return false;
    const Dialogues::Reponse r = Dialogues::courant().message(
        parent,
        QStringLiteral("Voulez-vous vraiment envoyer « %1 » dans la Corbeille ?").arg(info.fileName()),
        QStringLiteral("Confirmation de la suppression du fichier"), Dialogues::Icone::Question,
        Dialogues::Boutons::OuiNon);
    if (r != Dialogues::Reponse::Oui)
        return false;
    // A failed move answers false and shows nothing.
    return QFile::moveToTrash(natif);
}
