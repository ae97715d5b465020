/*
 * Fills the program's EtatFTP with the course server's host, login, password and web host, and
 * returns the site's base address. Each value is read from the settings store (or the secret store
 * for the password). When it is empty, the user is asked in an input box proposing a default, and
 * the answer is written back at once.
 */
#include "ParametresServeur.h"

#include "Dialogues.h"
#include "EtatFTP.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurVuzaz.h"

using namespace ServeurVuzaz;

namespace {
const QString merci = QStringLiteral("Merci");

// The setting, or the answer to the question when it is empty, written back.
QString lireOuDemander(const QString& appNom, const QString& section, const QString& cle,
                       const QString& cleEcrite, QWidget* parent, const QString& invite,
                       const QString& titre, const QString& proposition)
{
    // The setting is read under cle but the answer is written under cleEcrite, which the login
    // call sets to a different key.
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    QString valeur = reglages.LitReglage(appNom, section, cle);
    if (valeur.isEmpty()) {
        // A cancelled box yields an empty string, which is stored and returned.
        valeur = Dialogues::courant().saisie(parent, invite, titre, proposition).value_or(QString());
        reglages.EcritReglage(appNom, section, cleEcrite, valeur);
    }
    return valeur;
}
}

void LitParametresFTP(const QString& appNom, QWidget* parent)
{
    EtatFTP& etat = EtatFTP::programme();
    etat.sServeur = lireOuDemander(appNom, sectionEleve, cleHote, cleHote, parent,
                                   QStringLiteral("Adresse du serveur ?"), merci, hoteParDefaut(appNom));
    etat.sUtilisateur = lireOuDemander(appNom, sectionEleve, cleIdentifiant, QStringLiteral("SvrId"), parent,
                                       QStringLiteral("Identifiant sur le serveur (Login)?"), merci,
                                       identifiantParDefaut(appNom));
    // The password bypasses the settings store: it is read and written through Secrets, and asked
    // for in a masked box (the last argument).
    etat.sMotDePasse = Secrets::lit(appNom, sectionEleve, cleMotDePasse).value_or(QString());
    if (etat.sMotDePasse.isEmpty()) {
        etat.sMotDePasse = Dialogues::courant()
                               .saisie(parent, QStringLiteral("Mot de passe ?"), merci,
                                       motDePasseParDefaut(appNom), true)
                               .value_or(QString());
        Secrets::ecrit(appNom, sectionEleve, cleMotDePasse, etat.sMotDePasse);
    }
}

QString LitServeurWeb(const QString& appNom, QWidget* parent)
{
    EtatFTP& etat = EtatFTP::programme();
    etat.sServeurWeb = lireOuDemander(appNom, sectionEleve, cleHoteWeb, cleHoteWeb, parent,
                                      QStringLiteral("Nom du serveur distant ?"),
                                      QStringLiteral("Adresse IP du serveur"), hoteParDefaut(appNom));
    return etat.sServeurWeb;
}

QString LitSite(const QString& appNom, QWidget* parent)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    QString site = reglages.LitReglage(appNom, sectionConfiguration, cleSite);
    if (site.isEmpty()) {
        // The web host is needed only to build the proposed address, so it is looked up or asked
        // for only when the site is missing.
        const QString hote = LitServeurWeb(appNom, parent);
        site = Dialogues::courant()
                   .saisie(parent, QStringLiteral("Adresse du site"), QString(), siteParDefaut(appNom, hote))
                   .value_or(QString());
        reglages.EcritReglage(appNom, sectionConfiguration, cleSite, site);
    }
    return site;
}
