#include "RenumerotationVues.h"
#include "ExecutionRenumerotation.h"

std::function<bool(RenumerotationVues::Point, int)>& RenumerotationVues::arretEssai()
{
    static std::function<bool(Point, int)> arret;
    return arret;
}

RenumerotationVues::Bilan RenumerotationVues::executer(const PlanRenumerotation& plan, const QString& dossier,
                                                       const QString& ata, BaseTexte* base, const Cours& cours)
{
    ExecutionRenumerotation execution(plan, dossier, ata, base, cours);
    if (execution.preparer())
        for (int i = 0; i < execution.etapes() && execution.etape(i); ++i) {}
    return execution.bilan();
}
