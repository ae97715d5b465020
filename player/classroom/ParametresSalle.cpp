/*
 * Reads the access code, and checks and stores the trainee-screen settings under sectionEleve of
 * the application's settings store, the password through Secrets only. Each refus function returns
 * a message for the trainer, where empty means acceptable. refus returns the first non-empty one,
 * in the order classroom, server, account. The enregistrer functions update the options in use and
 * the store together.
 */
#include "ParametresSalle.h"
#include "HoteFTP.h"
#include "DossierProgramme.h"
#include "ReglagesRegistre.h"
#include "ReglagesVuzaz.h"
#include "Secrets.h"
#include "ServeurVuzaz.h"

namespace {
const QString cleCode = QStringLiteral("CodeAcces");
const QString cleSalle = QStringLiteral("Salle");

bool finDeLigne(const QString& texte)
{
    // A carriage return, a line feed or a NUL all count as a line end wherever this check is used.
    return texte.contains(u'\r') || texte.contains(u'\n') || texte.contains(QChar(0));
}

void ecrire(const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), ServeurVuzaz::sectionEleve, cle,
                                             valeur);
}
}

namespace ParametresSalle {

QString codeAcces()
{
    return ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(), ServeurVuzaz::sectionEleve,
                                                  cleCode, QStringLiteral("QJX"));
}

bool codeCorrect(const QString& tape)
{
    const QString code = codeAcces();
    // An empty stored code refuses every entry, an empty one included. For example, a stored abc
    // accepts ABC or aBc.
    return !code.isEmpty() && tape.toUpper() == code.toUpper();
}

QString refusSalle(const QString& salle)
{
    if (salle.isEmpty())
        return QString();
    // Refused are separators, a leading colon, blanks at either end, and the names . and ..; for
    // example, " A1" fails the trim test while A1 passes. The name is quoted back with line ends
    // turned to spaces and NULs removed, so the message stays on one line.
    if (finDeLigne(salle) || salle.contains(u'/') || salle.contains(u'\\') || salle == u"." || salle == u".."
        || salle.startsWith(u':') || salle.trimmed() != salle)
        return QStringLiteral("La salle « %1 » ne peut pas servir de dossier sur le serveur : "
                              "ni « / », ni « \\ », ni « : » au début, ni blanc au début ou à la fin, "
                              "et ni « . » ni « .. ».")
            .arg(QString(salle).replace(u'\r', u' ').replace(u'\n', u' ').remove(QChar(0)));
    return QString();
}

QString refusServeur(const QString& serveur)
{
    // An empty host passes here; any other host is left to HoteFTP::lire.
    if (serveur.isEmpty() || HoteFTP::lire(serveur))
        return QString();
    return QStringLiteral("Le serveur FTP « %1 » n'est pas valable : un nom ou une adresse IP, "
                          "suivi au besoin de « : » et d'un port de 1 à 65535.")
        .arg(QString(serveur).replace(u'\r', u' ').replace(u'\n', u' ').remove(QChar(0)));
}

QString refusCompte(const QString& utilisateur, const QString& motDePasse)
{
    if (finDeLigne(utilisateur))
        return QStringLiteral("Le login ne peut pas contenir de retour à la ligne.");
    if (finDeLigne(motDePasse))
        return QStringLiteral("Le mot de passe ne peut pas contenir de retour à la ligne.");
    return QString();
}

QString refus(const Valeurs& v)
{
    // All three checks run before the first refusal is picked, since the list is built whole.
    for (const QString& r : {refusSalle(v.salle), refusServeur(v.serveur), refusCompte(v.utilisateur, v.motDePasse)})
        if (!r.isEmpty())
            return r;
    return QString();
}

void enregistrerSalle(ReglagesVuzaz& options, const QString& salle)
{
    // The store receives the same substituted value as the options.
    options.salle = salle.isEmpty() ? QStringLiteral("DEF") : salle;
    ecrire(cleSalle, options.salle);
}

void enregistrerServeur(ReglagesVuzaz& options, const QString& serveur)
{
    options.serveur = serveur;
    ecrire(ServeurVuzaz::cleHote, serveur);
}

void enregistrerUtilisateur(ReglagesVuzaz& options, const QString& utilisateur)
{
    options.utilisateur = utilisateur;
    ecrire(ServeurVuzaz::cleIdentifiant, utilisateur);
}

void enregistrerMotDePasse(ReglagesVuzaz& options, const QString& motDePasse)
{
    options.motDePasse = motDePasse;
    // Unlike the other fields, the password goes to Secrets rather than to the settings store.
    Secrets::ecrit(DossierProgramme::nomApplication(), ServeurVuzaz::sectionEleve, ServeurVuzaz::cleMotDePasse,
                   motDePasse);
}

void enregistrer(ReglagesVuzaz& options, const Valeurs& v)
{
    enregistrerSalle(options, v.salle);
    enregistrerServeur(options, v.serveur);
    enregistrerUtilisateur(options, v.utilisateur);
    enregistrerMotDePasse(options, v.motDePasse);
}

}
