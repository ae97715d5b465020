/*
 * Describes each program's settings (the sections to list and the known keys with their defaults)
 * and decides which keys are secret or only masked. lister reads the store section by section,
 * adds passwords kept through Secrets, takes secret values from Secrets, then orders the known
 * keys first. stocker writes a secret key through Secrets and any other key to the settings store,
 * and texteImprime builds the printed list with hidden values as stars.
 */
#include "ReglagesProgramme.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurVuzaz.h"

#include <algorithm>

namespace ReglagesProgramme {

namespace {
// A hidden value prints as this fixed run of stars, so its length never shows.
const QString masque = QStringLiteral("********");

bool memeNom(const QString& a, const QString& b)
{
    // Sections and keys are compared case-folded, so "Chemin" and "CHEMIN" name the same setting.
    return a.toCaseFolded() == b.toCaseFolded();
}
}

QStringList sectionsConcepteur()
{
    return {QStringLiteral("Chemin"), QStringLiteral("Data"),       QStringLiteral("Pos"),
            QStringLiteral("Path"),   QStringLiteral("Ren_Chemin"), QStringLiteral("Secu")};
}

QStringList sectionsLecteur()
{
    return {QStringLiteral("Chemin"),        QStringLiteral("ChemOrg"), QStringLiteral("Config"),
            QStringLiteral("Configuration"), QStringLiteral("DernOuv"), QStringLiteral("FichierEleve"),
            QStringLiteral("Pauses"),        QStringLiteral("Positions")};
}

QStringList sectionsConsole()
{
    return {QStringLiteral("Chemin"), QStringLiteral("Utilisateurs"), QStringLiteral("Pos"),
            QStringLiteral("Couleur"), QStringLiteral("Police"),      QStringLiteral("Config")};
}

QStringList sectionsPlateforme()
{
    return {QStringLiteral("Ecrans"), QStringLiteral("Impression"), QStringLiteral("Locale")};
}

// The defaults are computed at each call: LargPic takes the current screen width in twips, and the
// Ren_Chemin default is DossierProgramme::windows().
QList<Connu> connusConcepteur()
{
    const QString chemin = QStringLiteral("Chemin");
    const QString data = QStringLiteral("Data");
    const QString pos = QStringLiteral("Pos");
    const QString racine = QStringLiteral("C:\\");
    return {
        {chemin, QStringLiteral("BD"), QString()},
        {chemin, QStringLiteral("AppNom"), QString()},
        {chemin, QStringLiteral("CheminOrg"), QString()},
        {chemin, QStringLiteral("CheminVuzaz"), QString()},
        {chemin, QStringLiteral("TextVisible"), QStringLiteral("Oui")},
        {chemin, QStringLiteral("TrousseauMisesAJour"), DossierProgramme::fichier(QStringLiteral("MisesAJour.gpg"))},
        {chemin, QStringLiteral("Text1"), racine},
        {chemin, QStringLiteral("Text2"), racine},
        {data, QStringLiteral("infobulle"), QStringLiteral("1")},
        {data, QStringLiteral("ConAuto"), QStringLiteral("1")},
        {pos, QStringLiteral("Imax"), QStringLiteral("0")},
        {pos, QStringLiteral("Imay"), QStringLiteral("0")},
        {pos, QStringLiteral("LargPic"), QString::number(Ecran::tailleTwips().width())},
        {pos, QStringLiteral("HautPic"), QStringLiteral("9500")},
        {pos, QStringLiteral("Comp"), QStringLiteral("95")},
        {QStringLiteral("Path"), QStringLiteral("PathSite"), QStringLiteral("/")},
        {QStringLiteral("Ren_Chemin"), QStringLiteral("départ"), DossierProgramme::windows()},
        {QStringLiteral("Secu"), QStringLiteral("Code"), QString()},
    };
}

QList<Connu> connusConsole()
{
    const QString chemin = QStringLiteral("Chemin");
    return {
        {chemin, QStringLiteral("AppNom"), QString()},
        {chemin, QStringLiteral("Info"), QStringLiteral("True")},
        {chemin, QStringLiteral("TeleInst"), QString()},
        {QStringLiteral("Utilisateurs"), QStringLiteral("Utilisateur"), QStringLiteral("0")},
        {QStringLiteral("Pos"), QStringLiteral("left"), QStringLiteral("0")},
        {QStringLiteral("Pos"), QStringLiteral("top"), QStringLiteral("0")},
        {QStringLiteral("Couleur"), QStringLiteral("CouleurF"), QStringLiteral("4194304")},
        {QStringLiteral("Couleur"), QStringLiteral("CouleurB"), QStringLiteral("65280")},
        {QStringLiteral("Police"), QStringLiteral("Taille"), QStringLiteral("6")},
    };
}

QList<Connu> connusLecteur()
{
    // The pupil and configuration sections take their names from ServeurVuzaz.
    const QString eleve = ServeurVuzaz::sectionEleve;
    return {
        {eleve, QStringLiteral("CodeAcces"), QStringLiteral("QJX")},
        {eleve, QStringLiteral("Salle"), QStringLiteral("DEF")},
        {eleve, QStringLiteral("SvrAdDefaut"), QStringLiteral("192.168.1.10")},
        {eleve, QStringLiteral("SvrIDDefaut"), QStringLiteral("846")},
        {ServeurVuzaz::sectionConfiguration, QStringLiteral("SiteDossierDefaut"), QStringLiteral("846")},
        {ServeurVuzaz::sectionConfiguration, QStringLiteral("Focus"), QStringLiteral("0")},
        {ServeurVuzaz::sectionConfiguration, QStringLiteral("WEB"), QStringLiteral("1")},
        {ServeurVuzaz::sectionConfiguration, QStringLiteral("SON"), QStringLiteral("0")},
        {QStringLiteral("Pauses"), QStringLiteral("Matin"), QStringLiteral("9,5")},
        {QStringLiteral("Pauses"), QStringLiteral("Dejeuner"), QStringLiteral("11,25")},
        {QStringLiteral("Pauses"), QStringLiteral("Soir"), QStringLiteral("14,5")},
        {QStringLiteral("Pauses"), QStringLiteral("Depart"), QStringLiteral("16,25")},
    };
}

QList<Connu> connusPlateforme()
{
    return {
        {QStringLiteral("Ecrans"), QStringLiteral("Projection"), QString()},
        {QStringLiteral("Impression"), QStringLiteral("Dossier"), QString()},
        {QStringLiteral("Impression"), QStringLiteral("Marges"), QString()},
        {QStringLiteral("Locale"), QStringLiteral("Nom"), QStringLiteral("fr_FR")},
    };
}

// Adds the pupil's access code to the secret keys. It shows and prints masked, but since stocker
// tests only secret, it is still written to the settings store.
bool masquee(const QString& section, const QString& cle)
{
    return secret(section, cle)
           || (memeNom(section, ServeurVuzaz::sectionEleve) && memeNom(cle, QStringLiteral("CodeAcces")));
}

bool secret(const QString& section, const QString& cle)
{
    // In any letter case, the pupil section's password key and SvrPWDefaut count as secret. The
    // tests below apply in any section: a key such as "ClePwd" is secret because it contains
    // "pwd".
    if (memeNom(section, ServeurVuzaz::sectionEleve)
        && (memeNom(cle, ServeurVuzaz::cleMotDePasse) || memeNom(cle, QStringLiteral("SvrPWDefaut"))))
        return true;
    // The FTP explorer's "txtMDP" (the last typed password under "data",
    // the saved connections' under "0" to "5"), the course server's "SvrPW"
    // wherever it stands, and any key named as a password.
    const QString c = cle.toCaseFolded();
    return c.contains(QStringLiteral("mdp")) || c.contains(QStringLiteral("motdepasse"))
           || c.contains(QStringLiteral("password")) || c.contains(QStringLiteral("passwd"))
           || c.contains(QStringLiteral("pwd")) || c.startsWith(QStringLiteral("svrpw"));
}

QList<Ligne> lister(const QString& application, const QStringList& sections, const QList<Connu>& connus)
{
    QList<Ligne> lignes;
    const ReglagesRegistre& reglages = ReglagesRegistre::courant();
    for (const QString& section : sections) {
        // A section that cannot be listed gives no stored rows; only its known keys or the
        // placeholder are left.
        const auto paires = reglages.ListeReglages(application, section);
        QList<Ligne> dansSection;
        if (paires)
            for (const auto& [cle, valeur] : *paires)
                dansSection.append({section, cle, valeur, secret(section, cle)});
        // A password kept in the keyring is no longer in the store.
        if (memeNom(section, ServeurVuzaz::sectionEleve))
            for (const QString& cle : {ServeurVuzaz::cleMotDePasse, QStringLiteral("SvrPWDefaut")}) {
                const bool listee = std::any_of(dansSection.cbegin(), dansSection.cend(),
                                                [&](const Ligne& l) { return memeNom(l.cle, cle); });
                if (!listee)
                    if (const auto motDePasse = Secrets::lit(application, section, cle))
                        dansSection.append({section, cle, *motDePasse, true});
            }
        // value_or keeps the value from the store when Secrets has none for the key.
        for (Ligne& l : dansSection)
            if (l.secret)
                l.valeur = Secrets::lit(application, section, l.cle).value_or(l.valeur);
        // The known keys in their table's order, stored or not, then the
        // other stored keys: storing a value never moves a row.
        QList<Ligne> ordonnees;
        // Known keys are taken in their list's order, matched in any letter case. A stored match
        // is moved out of dansSection so it is not listed twice; a missing key gets a row with its
        // default, flagged as a default. Only the first stored match is taken, and any other key
        // of the same folded name stays among the other keys.
        for (const Connu& connu : connus) {
            if (!memeNom(connu.section, section))
                continue;
            const auto stockee = std::find_if(dansSection.begin(), dansSection.end(),
                                              [&](const Ligne& l) { return memeNom(l.cle, connu.cle); });
            if (stockee == dansSection.end()) {
                ordonnees.append({section, connu.cle, connu.defaut, secret(section, connu.cle), false, true});
            } else {
                ordonnees.append(*stockee);
                dansSection.erase(stockee);
            }
        }
        // If Chemin's store holds Text1 and a key Zed, the rows run BD, AppNom, CheminOrg,
        // CheminVuzaz, TextVisible and TrousseauMisesAJour from their defaults, then the stored
        // Text1, the default Text2, and last Zed.
        dansSection = ordonnees + dansSection;
        for (Ligne& l : dansSection)
            l.masque = masquee(section, l.cle);
        // An empty section still gives one row with its name and no key, so the editor shows it;
        // Registre hides that row's mark.
        if (dansSection.isEmpty())
            dansSection.append({section, QString(), QString(), false});
        lignes += dansSection;
    }
    return lignes;
}

bool stocker(const QString& application, const QString& section, const QString& cle, const QString& valeur)
{
    // An empty field, the value included, is refused, so no value can be cleared through stocker.
    if (application.isEmpty() || section.isEmpty() || cle.isEmpty() || valeur.isEmpty())
        return false;
    // A secret key goes to Secrets only; the access code, which is masked but not secret, goes to
    // the settings store.
    if (secret(section, cle))
        return Secrets::ecrit(application, section, cle, valeur);
    return ReglagesRegistre::courant().EcritReglage(application, section, cle, valeur);
}

QString texteImprime(const QString& application, const QList<Ligne>& lignes)
{
    const QString fin = QStringLiteral("\r\n");
    // The heading is the application's name after 15 spaces, and every line ends with CR LF.
    QString texte = QString(15, u' ') + application + fin;
    for (const Ligne& l : lignes) {
        // A value is hidden when any of its flags, or masquee, says so. An empty hidden value
        // prints empty, so the stars always stand for a value.
        const bool cache = l.secret || l.masque || masquee(l.section, l.cle);
        texte += l.section + u' ' + l.cle + u' ' + (cache && !l.valeur.isEmpty() ? masque : l.valeur) + fin;
    }
    return texte;
}

}
