#include "QuestionSite.h"
#include "Dialogues.h"
#include "ReglagesInstructeur.h"
#include "ReglagesRegistre.h"
#include "ServeurVuzaz.h"

bool QuestionSite::demander(QWidget* parent, QString& appNom, QString& site, const std::function<bool()>& abandon)
{
    if (m_enCours)
        return false;
    m_enCours = true;
    Dialogues& dialogues = Dialogues::courant();
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    while (!abandon()) {
        const QString nom = dialogues
                                .saisie(parent, QStringLiteral("Nom de l'appli cours"),
                                        QStringLiteral("Adresse du site"), QStringLiteral("Tavelinx"))
                                .value_or(QString());
        if (nom.isEmpty() || abandon())
            continue;
        appNom = nom;
        ReglagesInstructeur::ecrit(QStringLiteral("Chemin"), QStringLiteral("Appnom"), appNom);
        const QString propose = reglages.LitReglage(
            appNom, ServeurVuzaz::sectionConfiguration, ServeurVuzaz::cleSite,
            ServeurVuzaz::siteParDefaut(appNom, ServeurVuzaz::hoteParDefaut(appNom)));
        const QString reponse = dialogues
                                    .saisie(parent, QStringLiteral("Adresse du site pour les vues"),
                                            QStringLiteral("Adresse du site"), propose)
                                    .value_or(QString());
        if (reponse.isEmpty())
            continue;
        site = reponse;
        reglages.EcritReglage(appNom, ServeurVuzaz::sectionConfiguration, ServeurVuzaz::cleSite, site);
        break;
    }
    m_enCours = false;
    return !abandon();
}
