/*
 * Maps each CodeBase to the number the Access engine used for the same case, so callers that still
 * compare those numbers can get them from an ErreurBase.
 */
#include "ErreurBase.h"

int ErreurBase::numeroJet() const
{
    switch (code) {
    case CodeBase::Aucun: return 0;
    case CodeBase::PasDeLigne: return 3021;
    case CodeBase::TableAbsente: return 3078;
    case CodeBase::ChaineVide: return 3315;
    case CodeBase::ChampTropPetit: return 3163;
    case CodeBase::TexteNul: return 94;
    case CodeBase::NomDeTableInvalide: return 3125;
    case CodeBase::TableExistante: return 3010;
    case CodeBase::TableOccupee: return 3211;
    case CodeBase::BaseOccupee: return 3260;
    case CodeBase::PasUneBase: return 3343;
    case CodeBase::FichierAbsent: return 3024;
    case CodeBase::FichierExistant: return 3204;
    case CodeBase::LectureSeule: return 3027;
    case CodeBase::PasOuverte: return 3420;
    case CodeBase::Autre: return 3000;
    }
    // Reached only for a value outside the enumerators, such as one cast from an int; it answers
    // the number of Autre.
    return 3000;
}
