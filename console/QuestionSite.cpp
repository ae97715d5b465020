/*
 * Asks for the player's name and then the site through Dialogues boxes. The name is written to
 * ReglagesInstructeur, and the site is read from and written to ReglagesRegistre under
 * ServeurVuzaz's section and key. demander and demanderSite both loop on the private site(), which
 * proposes the stored site, or a default built from the name, and stores any non-empty answer.
 * m_enCours keeps either loop from running inside the other.
 */
#include "QuestionSite.h"
#include "Dialogues.h"
#include "ReglagesInstructeur.h"
#include "ReglagesRegistre.h"
#include "ServeurVuzaz.h"

QString QuestionSite::siteActuel(const QString& appNom)
{
    if (appNom.isEmpty())
        return QString();
    return ReglagesRegistre::courant().LitReglage(appNom, ServeurVuzaz::sectionConfiguration, ServeurVuzaz::cleSite);
}

bool QuestionSite::site(QWidget* parent, const QString& appNom, QString& site)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    const QString propose =
        reglages.LitReglage(appNom, ServeurVuzaz::sectionConfiguration, ServeurVuzaz::cleSite,
                            ServeurVuzaz::siteParDefaut(appNom, ServeurVuzaz::hoteParDefaut(appNom)));
    // Cancel gives no value, which becomes an empty string and counts as no answer.
    const QString reponse = Dialogues::courant()
                                .saisie(parent, QStringLiteral("Adresse du site pour les vues"),
                                        QStringLiteral("Adresse du site"), propose)
                                .value_or(QString());
    if (reponse.isEmpty())
        return false;
    site = reponse;
    // The setting and `site` change only on a non-empty answer.
    reglages.EcritReglage(appNom, ServeurVuzaz::sectionConfiguration, ServeurVuzaz::cleSite, site);
    return true;
}

bool QuestionSite::demander(QWidget* parent, QString& appNom, QString& site, const std::function<bool()>& abandon)
{
    if (m_enCours)
        return false;
    // The flag is cleared on each way out of the loop: after a break, or once abandon turns true.
    m_enCours = true;
    Dialogues& dialogues = Dialogues::courant();
    while (!abandon()) {
        const QString nom = dialogues
                                .saisie(parent, QStringLiteral("Nom de l'appli cours"),
                                        QStringLiteral("Adresse du site"), QStringLiteral("Tavelinx"))
                                .value_or(QString());
        // abandon is checked again after the box returns, since the console may have begun closing
        // while it was open; the loop condition then ends the loop.
        if (nom.isEmpty() || abandon())
            continue;
        appNom = nom;
        // The name is stored before the site is asked, so it stays stored even when the site
        // question is then cancelled.
        ReglagesInstructeur::ecrit(QStringLiteral("Chemin"), QStringLiteral("Appnom"), appNom);
        if (this->site(parent, appNom, site))
            break;
    }
    m_enCours = false;
    // A site given while abandon turned true still answers false, although appNom and site already
    // hold the answers.
    return !abandon();
}

bool QuestionSite::demanderSite(QWidget* parent, const QString& appNom, QString& site,
                                const std::function<bool()>& abandon)
{
    if (m_enCours)
        return false;
    m_enCours = true;
    // The empty body is intended: site() does the asking.
    while (!abandon() && !this->site(parent, appNom, site)) {
    }
    m_enCours = false;
    return !abandon();
}
