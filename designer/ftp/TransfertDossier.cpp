#include "TransfertDossier.h"
#include "Horloge.h"
#include "LignesJournal.h"

TransfertDossier::Issue TransfertDossier::executer(int total)
{
    const QDateTime debut = Horloge::maintenant();
    double octets = 0;
    bool erreurs = false;
    for (int i = 0; i < total; ++i) {
        if (attendre && !attendre())
            return Issue::FenetreFermee;
        if (arret && arret())
            return Issue::Annule;
        const std::optional<qint64> taille = transferer ? transferer(i) : std::nullopt;
        if (!taille) {
            // A file stopped by the cancel is not an error.
            if (arret && arret())
                return Issue::Annule;
            erreurs = true;
            continue;
        }
        octets += double(*taille);
        if (progression)
            progression(i + 1, total, octets, double(debut.msecsTo(Horloge::maintenant())) / 86400000.0);
    }
    return erreurs ? Issue::Erreurs : Issue::Reussi;
}

TransfertDossier::Ligne TransfertDossier::ligneFinale(Issue issue, int nombre, const QString& nom)
{
    switch (issue) {
    case Issue::Annule:
    case Issue::FenetreFermee:
        return {LignesJournal::horodate() + QStringLiteral("Déplacement annulé par l'utilisateur"), QStringLiteral("Am")};
    case Issue::Erreurs:
        return {LignesJournal::horodate() + QStringLiteral("Il y a eu des erreurs !!!"), QStringLiteral("Ro")};
    case Issue::Reussi:
        break;
    }
    return {LignesJournal::horodate() + QStringLiteral("Déplacement réussi de ") + QString::number(nombre) +
                QStringLiteral(" fichiers dans ") + nom,
            QStringLiteral("Ve")};
}
