/*
 * Turns a failure number into the console's reaction to it, and a database error into the number a
 * failed text read is told by.
 */
#include "ReactionEchec.h"
#include "ErreurBase.h"
#include "SuiviCours.h"

namespace ReactionEchec {

Reaction pour(int numero)
{
    switch (numero) {
    case SuiviCours::EcritureLecteur:
    case SuiviCours::FinDeFichier:
    case SuiviCours::PermissionRefusee:
    case SuiviCours::DisqueNonPret: return Reaction::ModeForce;
    case SuiviCours::TableAbsente: return Reaction::PasDeTable;
    case SuiviCours::FichierIntrouvable:
    case SuiviCours::NomIncorrect: return Reaction::LecteurAbsent;
    default: return Reaction::Replacer;
    }
}

int numeroLecture(const ErreurBase& erreur)
{
    // Both codes fold into TableAbsente so that pour gives PasDeTable for either; any other code
    // keeps its own number.
    if (erreur.code == CodeBase::TableAbsente || erreur.code == CodeBase::NomDeTableInvalide)
        return SuiviCours::TableAbsente;
    return erreur.numeroJet();
}

QString description(int numero, const QString& donnee)
{
    return donnee.isEmpty() ? SuiviCours::description(numero) : donnee;
}

}
