/*
 * Names each ORMO copy, works out the next page and makes the copy, then turns its Bilan into the
 * text for the author; copier checks the source, then the name, before CopieFichier writes
 * anything.
 */
#include "CopieOrmo.h"
#include "CheminWindows.h"
#include "CopieFichier.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"

namespace CopieOrmo {

QString nomCopie(const QString& lettre, const QString& page)
{
    const QString nom = LocaleSysteme::majuscules(lettre) + page + QStringLiteral(".WMF");
    // Empty when CheminWindows refuses the name, so a letter or page holding a separator gives no
    // name at all.
    return CheminWindows::nomDansLeDossier(nom) ? nom : QString();
}

QString pageSuivante(const QString& page)
{
    // "08" reads as 8, so the next page is "10", without its leading zero.
    return LocaleSysteme::nombre(NombreFichier::enTete(page) + 2);
}

Bilan copier(const QString& sourceNatif, const QString& nomSource, const QString& destinationNatif,
             const QString& lettre, const QString& page)
{
    Bilan bilan;
    // Set before the checks so message can quote even a refused name; cheminNatif stays empty
    // until the name has passed.
    bilan.nom = LocaleSysteme::majuscules(lettre) + page + QStringLiteral(".WMF");
    const QString source = CheminWindows::dansLeDossier(sourceNatif, nomSource);
    // The source is checked first: with no view chosen and a bad name as well, the author is told
    // to choose a view.
    if (nomSource.isEmpty() || source.isEmpty()) {
        bilan.resultat = Resultat::SansSource;
        return bilan;
    }
    if (nomCopie(lettre, page).isEmpty() || destinationNatif.isEmpty()) {
        bilan.resultat = Resultat::NomInvalide;
        return bilan;
    }
    bilan.cheminNatif = CheminWindows::dansLeDossier(destinationNatif, bilan.nom);
    switch (CopieFichier::copier(source, bilan.cheminNatif, &bilan.detail)) {
    case CopieFichier::Resultat::Copie: bilan.resultat = Resultat::Copie; break;
    case CopieFichier::Resultat::DisquePlein: bilan.resultat = Resultat::DisquePlein; break;
    case CopieFichier::Resultat::Echec: bilan.resultat = Resultat::Echec; break;
    }
    return bilan;
}

QString message(const Bilan& bilan)
{
    switch (bilan.resultat) {
    case Resultat::Copie: return QString();
    case Resultat::SansSource: return QStringLiteral("Choisissez d'abord la vue à copier dans la liste de gauche.");
    case Resultat::NomInvalide:
        return QStringLiteral("« %1 » ne peut pas être un nom de vue : la lettre et la page ne doivent contenir ni "
                              "\\, ni /, ni « .. ». Rien n'a été copié.")
            .arg(bilan.nom);
    case Resultat::DisquePlein:
        return QStringLiteral("Le disque est plein : %1 n'a pas été copiée, le fichier qui portait ce nom est resté "
                              "tel qu'il était.")
            .arg(bilan.nom);
    // Falls through to the general text below, which quotes the system's words kept in detail.
    case Resultat::Echec: break;
    }
    return QStringLiteral("%1 n'a pas pu être copiée (%2). Rien n'a changé dans le dossier de destination.")
        .arg(bilan.nom, bilan.detail);
}

}
