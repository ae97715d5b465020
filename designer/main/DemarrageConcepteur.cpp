/*
 * Start-up checks that report to the author through Dialogues. instance returns the guard only to
 * the first copy. verifieAffichage tests only the width, so a screen 1280 wide but 600 high
 * passes. dossierListes chooses in order of priority: the settings, then the folder of the command
 * line's course, then C:\.
 */
#include "DemarrageConcepteur.h"
#include "ChangeAffichage.h"
#include "CheminWindows.h"
#include "CoursLigneCommande.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "InstanceUnique.h"

std::unique_ptr<InstanceUnique> DemarrageConcepteur::instance(QWidget* fenetre, const QString& application)
{
    auto instance = std::make_unique<InstanceUnique>(application);
    if (instance->premiere())
        return instance;
    Dialogues::courant().message(fenetre,
                                 QStringLiteral("Ce programme est déjà actif veuillez l'activer ou attendre quelques "
                                                "secondes avant de ré-essayer"),
                                 QString(), Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
    return nullptr;
}

void DemarrageConcepteur::verifieAffichage(QWidget* fenetre)
{
    if (Ecran::taillePixels().width() >= 1024)
        return;
    const auto r = Dialogues::courant().message(
        fenetre,
        QStringLiteral("Votre affichage n'est pas configuré en 1024 x 768, ce qui est le minimum pour que ce "
                       "programme fonctionne correctement, voulez-vous passer maintenant en 1024 X 768"),
        QStringLiteral("Affichage"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon);
    if (r == Dialogues::Reponse::Oui)
        Passe1024x768(fenetre);
}

QString DemarrageConcepteur::dossierListes(const QString& cheminOrg, const QString& ligneCommande)
{
    if (!cheminOrg.isEmpty())
        return cheminOrg;
    // A blank command line gives an empty course and so drive C:. Quotes are removed only after
    // CoursLigneCommande has converted the line, so CheminWindows::dossier gets a bare path.
    const QString cours = ligneCommande.trimmed().isEmpty() ? QString()
                                                            : QString(CoursLigneCommande({ligneCommande})).remove(u'"');
    return cours.isEmpty() ? QStringLiteral("C:\\") : CheminWindows::dossier(cours);
}
