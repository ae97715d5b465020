/*
 * Builds the path of an owner code's base in the program folder and creates the empty base there,
 * turning the outcome into a verdict for the window.
 */
#include "NouvelleBase.h"
#include "BaseTexte.h"
#include "DossierProgramme.h"

namespace NouvelleBase {

QString chemin(const QString& code)
{
    const QString nom = BaseTexte::nomFichierBase(code);
    return nom.isEmpty() ? QString() : DossierProgramme::fichier(nom);
}

Resultat creer(const QString& code)
{
    Resultat r;
    // The length is checked before the name, so a 2-character code gives Longueur even when its
    // characters are unsafe.
    if (code.size() != 3) {
        r.verdict = Verdict::Longueur;
        return r;
    }
    r.chemin = chemin(code);
    if (r.chemin.isEmpty()) {
        r.verdict = Verdict::Invalide;
        return r;
    }
    r.erreur = BaseTexte::CreeBase(r.chemin);
    // Any failure other than an existing file is Echec, with its error kept in r.erreur.
    if (!r.erreur)
        r.verdict = Verdict::Creee;
    else if (r.erreur.code == CodeBase::FichierExistant)
        r.verdict = Verdict::Existante;
    else
        r.verdict = Verdict::Echec;
    return r;
}

}
