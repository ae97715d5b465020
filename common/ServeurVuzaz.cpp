/*
 * Builds the course server's FTP paths and web addresses, all from strings alone and with no state
 * kept. The default connection values come from the player's settings through ReglagesRegistre,
 * and the password through Secrets; each falls back to the shipped value when nothing is stored.
 * FTP paths start at "/". Web addresses are the site's address followed by names. The version and
 * installer addresses insert exactly one slash through dansLeSite, while the other builders append
 * directly and rely on the site ending with "/".
 */
#include "ServeurVuzaz.h"

#include "ReglagesRegistre.h"
#include <QUrl>
#include "Secrets.h"

namespace {
// A file at the top of the site, one slash between them whether or not the
// site's address ends with one.
QString dansLeSite(QString site, const QString& fichier)
{
    while (site.endsWith(u'/'))
        site.chop(1);
    return site + u'/' + fichier;
}
}

namespace ServeurVuzaz {

QString hoteParDefaut(const QString& appNom)
{
    return ReglagesRegistre::courant().LitReglage(appNom, sectionEleve, QStringLiteral("SvrAdDefaut"),
                                                   QStringLiteral("192.168.1.10"));
}

QString identifiantParDefaut(const QString& appNom)
{
    return ReglagesRegistre::courant().LitReglage(appNom, sectionEleve, QStringLiteral("SvrIDDefaut"),
                                                   QStringLiteral("846"));
}

QString motDePasseParDefaut(const QString& appNom)
{
    // The password is read through Secrets and not through the plain settings; when Secrets yields
    // no value, the shipped default is returned.
    return Secrets::lit(appNom, sectionEleve, QStringLiteral("SvrPWDefaut")).value_or(QStringLiteral("846"));
}

QString dossierSiteParDefaut(const QString& appNom)
{
    return ReglagesRegistre::courant().LitReglage(appNom, sectionConfiguration, QStringLiteral("SiteDossierDefaut"),
                                                   QStringLiteral("846"));
}

QString siteParDefaut(const QString& appNom, const QString& hoteWeb)
{
    return QStringLiteral("http://") + hoteWeb + u'/' + dossierSiteParDefaut(appNom) + u'/';
}

QString cheminNotes(const QString& code)
{
    return QStringLiteral("/notes") + code + QStringLiteral(".txt");
}

QString adresseNotes(const QString& site, const QString& code)
{
    return site + QStringLiteral("notes") + code + QStringLiteral(".txt");
}

QString cheminBase(const QString& appNom, const QString& cheminBaseLocale)
{
    // right(11) keeps the last 11 characters whatever folders the local path names, and a shorter
    // path is kept whole: "C:\x\Text123.mdb" with appNom "A" gives
    // "/A/Vuzaz/Programmes/Text123.mdb".
    return u'/' + appNom + QStringLiteral("/Vuzaz/Programmes/") + cheminBaseLocale.right(11);
}

QString cheminVue(const QString& appNom, const QString& ata, const QString& fichier)
{
    return u'/' + appNom + u'/' + ata + u'/' + fichier;
}

QString adresseVue(const QString& site, const QString& appNom, const QString& ata, const QString& fichier)
{
    return adresseVue(site, {appNom, ata, fichier});
}

QString adresseVue(const QString& site, const QStringList& noms)
{
    return site + noms.join(u'/');
}

QString requeteVue(const QString& site, const QStringList& noms)
{
    QStringList codes;
    // Each name is encoded on its own, so a "/" inside a name becomes "%2F" while the joining
    // slashes stay literal; the result is ASCII, so reading it as Latin-1 loses nothing.
    for (const QString& n : noms)
        codes << QString::fromLatin1(QUrl::toPercentEncoding(n));
    return adresseVue(site, codes);
}

QString adresseVersion(const QString& site)
{
    return dansLeSite(site, QStringLiteral("Version.txt"));
}

QString adresseInstalleur(const QString& site)
{
    return dansLeSite(site, QStringLiteral("Diapolaris.exe"));
}

QString adresseSignatureInstalleur(const QString& site)
{
    // Built on adresseInstalleur, so it follows the same single-slash rule.
    return adresseInstalleur(site) + QStringLiteral(".sig");
}
}
