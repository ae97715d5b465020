/*
 * Builds the decoder's requests in two steps: it takes the current entry and then each entry a
 * move can reach, sorts each one with EntreeDeroule::genre against the course's folder, and keeps
 * only views, plus photos when asked.
 */
#include "AnticipationVues.h"
#include "NavigationCours.h"

namespace AnticipationVues {

QList<DecodeurVues::Demande> demandes(const NavigationCours& cours, bool photos, const QSize& ecranTwips, double dpi,
                                      const EntreeDeroule::Existe& existe)
{
    QList<DecodeurVues::Demande> r;
    const QString& chemin = cours.chemin();
    if (chemin.isEmpty())
        return r;
    // The current index is put at the front so its request comes first in the returned list.
    for (int i : QList<int>{cours.etap()} + cours.atteignables()) {
        const QString e = cours.entree(i);
        const GenreEntree g = EntreeDeroule::genre(e, chemin, existe);
        if (g == GenreEntree::EntreeVue || (g == GenreEntree::EntreePhoto && photos))
            r.append({chemin + u'\\' + e,
                      g == GenreEntree::EntreePhoto ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree,
                      ecranTwips, dpi});
    }
    return r;
}

}
