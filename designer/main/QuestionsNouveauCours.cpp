/*
 * Asks the author two questions through the shared dialogues, then builds a NouveauCours from the
 * answers and the application name. When its names pass the check, it makes the views folder, then
 * the chapter's table, then the course file, in that order. The table callback runs only when
 * CreeTableAta reports a newly made table. The course file is written unless it already exists and
 * the author does not answer Oui.
 */
#include "QuestionsNouveauCours.h"
#include "BaseActive.h"
#include "CheminWindows.h"
#include "Dialogues.h"
#include "LitAppNom.h"
#include "NouveauCours.h"

bool QuestionsNouveauCours::poser(QWidget* fenetre, const QString& dossierCours, BaseActive& base,
                                  const std::function<void()>& tableCreee)
{
    Dialogues& dialogues = Dialogues::courant();
    const QString ata = dialogues
                            .saisie(fenetre, QStringLiteral("Ata... (Maximum trois chiffres)"),
                                    QStringLiteral("Dans quel Ata ?"), QStringLiteral("21"))
                            .value_or(QString());
    const QString titre = dialogues
                              .saisie(fenetre, QStringLiteral("Titre du cours"),
                                      QStringLiteral("Comment s'appelle cette présentation ?"),
                                      QStringLiteral("A Renommer"))
                              .value_or(QString());
    // Both questions are asked before this test, so a cancelled first question still brings up the
    // title question. A cancelled title becomes an empty title and goes on to the name check.
    if (ata.isEmpty())
        return false;
    const NouveauCours cours(dossierCours, sAppNom(), ata, titre);
    if (!cours.nomsAcceptables()) {
        dialogues.message(
            fenetre,
            QStringLiteral("Le code ATA et le titre deviennent des noms de dossier et de fichier : ils ne "
                           "peuvent contenir ni « \\ » ni « / », ni être « .. ». Aucun cours n'a été créé."),
            QStringLiteral("Nouveau"), Dialogues::Icone::Exclamation);
        return false;
    }
    cours.creerDossierVues();
    if (base.CreeTableAta(ata))
        tableCreee();
    // With no existing file, no question is asked. On Non, the existing file stays and true is
    // still returned, so the list is read again anyway.
    if (!cours.fichierExiste()
        || dialogues.message(fenetre,
                             QStringLiteral("Le cours « %1 » existe déjà. Voulez-vous le remplacer par un cours vide ?")
                                 .arg(CheminWindows::nom(cours.fichier())),
                             QStringLiteral("Nouveau"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon,
                             Dialogues::Reponse::Non)
               == Dialogues::Reponse::Oui)
        cours.ecrireFichier();
    return true;
}
