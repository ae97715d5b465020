/*
 * Reopens the data control's base under the same name and drops a table from it, trying again only
 * while the failure says that the table or the base is busy.
 */
#include "EntretienTables.h"
#include "ControleDonnees.h"

namespace EntretienTables {

bool rouvrir(ControleDonnees& data1)
{
    const QString nom = data1.nomBase();
    data1.fermer();
    data1.setNomBase(nom);
    return data1.baseUtilisable();
}

ErreurBase supprimer(ControleDonnees& data1, const QString& nom, int essais)
{
    ErreurBase erreur;
    // qMax gives at least one try when essais is zero or negative; essais 2 gives at most two
    // tries.
    for (int essai = 0; essai < qMax(1, essais); ++essai) {
        if (essai > 0) {
            // Our own hold on the table goes before the next try.
            data1.setSource(SourceEnregistrements::aucune());
            data1.rafraichir();
        }
        if (rouvrir(data1)) {
            if (data1.base().SupprimeTable(nom))
                return {};
            erreur = data1.base().erreur();
        } else {
            erreur = data1.erreur();
        }
        if (erreur.code != CodeBase::TableOccupee && erreur.code != CodeBase::BaseOccupee)
            break;
    }
    return erreur;
}

}
