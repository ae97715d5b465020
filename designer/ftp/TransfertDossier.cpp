/*
 * Runs the file-after-file loop of a folder transfer and builds its final log line. executer
 * copies the rules into a shared Boucle and calls suivant. Each file's completion moves the index
 * on and calls suivant again, until finir hands the verdict to termine.
 */
#include "TransfertDossier.h"
#include "Horloge.h"
#include "LignesJournal.h"

#include <QDateTime>

namespace {
// Every completion lambda holds this by shared_ptr, so the loop outlives the TransfertDossier that
// started it.
struct Boucle {
    TransfertDossier regles;
    int total = 0;
    int i = 0;
    QDateTime debut;
    double octets = 0;
    bool erreurs = false;

    void finir(TransfertDossier::Issue issue)
    {
        if (regles.termine)
            regles.termine(issue);
    }

    // The end is checked before the stop, so a stop asked after the last file went through still
    // gives Reussi or Erreurs.
    static void suivant(const std::shared_ptr<Boucle>& b)
    {
        if (b->i >= b->total) {
            b->finir(b->erreurs ? TransfertDossier::Issue::Erreurs : TransfertDossier::Issue::Reussi);
            return;
        }
        if (b->regles.arret && b->regles.arret()) {
            b->finir(TransfertDossier::Issue::Annule);
            return;
        }
        // With no transferer, each file counts as failed and the recursion runs straight to
        // Erreurs: with total 3 that is three calls.
        if (!b->regles.transferer) {
            b->erreurs = true;
            ++b->i;
            suivant(b);
            return;
        }
        b->regles.transferer(b->i, [b](std::optional<qint64> taille) {
            // The index moves on before any check, so fait is the count of files ended: after file
            // 0 it is 1.
            const int fait = ++b->i;
            if (!taille) {
                // A file stopped by the cancel is not an error.
                if (b->regles.arret && b->regles.arret()) {
                    b->finir(TransfertDossier::Issue::Annule);
                    return;
                }
                b->erreurs = true;
            } else {
                b->octets += double(*taille);
                // The elapsed time is in days: 43 200 000 ms gives 0.5.
                if (b->regles.progression)
                    b->regles.progression(fait, b->total, b->octets,
                                          double(b->debut.msecsTo(Horloge::maintenant())) / 86400000.0);
            }
            suivant(b);
        });
    }
};
}

void TransfertDossier::executer(int total)
{
    auto b = std::make_shared<Boucle>();
    b->regles = *this;
    b->total = total;
    // Taken before the first file starts, so the elapsed time covers the whole run.
    b->debut = Horloge::maintenant();
    Boucle::suivant(b);
}

TransfertDossier::Ligne TransfertDossier::ligneFinale(Issue issue, int nombre, const QString& nom)
{
    // FenetreFermee reads as a cancel; nombre and nom only enter the success line.
    switch (issue) {
    case Issue::Annule:
    case Issue::FenetreFermee:
        return {LignesJournal::horodate() + QStringLiteral("Déplacement annulé par l'utilisateur"), QStringLiteral("Am")};
    case Issue::Erreurs:
        return {LignesJournal::horodate() + QStringLiteral("Il y a eu des erreurs !!!"), QStringLiteral("Ro")};
    case Issue::Reussi:
        break;
    }
    return {LignesJournal::horodate() + QStringLiteral("Copie réussie de ") + QString::number(nombre)
                + QStringLiteral(" fichiers dans ") + nom,
            QStringLiteral("Ve")};
}
