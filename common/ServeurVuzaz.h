#pragma once
#include <QString>

// The course server: one host that the programs reach by FTP to put files
// on it and over the web to fetch them. The FTP account's root is the web
// site's base address `Site` (ending with "/"); below it the tree mirrors
// the local product root "C:\" + AppNom + "\".
//
// Its settings are the player's (application AppNom): see the names below.
// The values that the questions propose, built into the first programs,
// are settings too, with the shipped values as defaults.
namespace ServeurVuzaz {

// Settings of the player that name the server.
inline const QString sectionEleve = QStringLiteral("FichierEleve");
inline const QString cleHote = QStringLiteral("SvrAd");        // FTP host, "name[:port]"
inline const QString cleIdentifiant = QStringLiteral("SvrID"); // FTP login, written "SvrId"
inline const QString cleMotDePasse = QStringLiteral("SvrPW");  // FTP password, kept through Secrets
inline const QString cleHoteWeb = QStringLiteral("SvrAD");     // the same setting as SvrAd
inline const QString sectionConfiguration = QStringLiteral("Configuration");
inline const QString cleSite = QStringLiteral("Site");         // base web address, ending with "/"

// The proposals (player's settings, shipped values as defaults):
// FichierEleve/SvrAdDefaut "192.168.1.10", FichierEleve/SvrIDDefaut "846",
// FichierEleve/SvrPWDefaut "846" (a password: kept through Secrets), and
// Configuration/SiteDossierDefaut "846", the site's folder on the web host.
QString hoteParDefaut(const QString& appNom);
QString identifiantParDefaut(const QString& appNom);
QString motDePasseParDefaut(const QString& appNom);
QString dossierSiteParDefaut(const QString& appNom);
// "http://" + host + "/" + the site's folder + "/".
QString siteParDefaut(const QString& appNom, const QString& hoteWeb);

// Notes of an owner code: "/notes" + code + ".txt" by FTP, Site + "notes" +
// code + ".txt" on the web.
QString cheminNotes(const QString& code);
QString adresseNotes(const QString& site, const QString& code);
// The server's copy of a text database: "/" + AppNom + "/Vuzaz/Programmes/"
// + the last 11 characters of the local path ("Text" + code + ".mdb").
QString cheminBase(const QString& appNom, const QString& cheminBaseLocale);
// A view picture: "/" + AppNom + "/" + ATA + "/" + file by FTP, and Site +
// AppNom + "/" + ATA + "/" + file on the web.
QString cheminVue(const QString& appNom, const QString& ata, const QString& fichier);
QString adresseVue(const QString& site, const QString& appNom, const QString& ata, const QString& fichier);
// The one builder of a view's web address, for every program: the site's
// address followed by the names of the view's folders and file joined by
// "/" (adresseVue), or each of them percent-encoded as UTF-8 (requeteVue:
// the address asked, so that blanks, "?", "#" or "%" stay part of a name).
QString adresseVue(const QString& site, const QStringList& noms);
QString requeteVue(const QString& site, const QStringList& noms);
// The trainee-screen command file, in the classroom's folder.
inline const QString nomFicVue = QStringLiteral("FicVue");
// The version file and the installer: Site + "/Version.txt", Site + "/Diapolaris.exe",
// with a single slash before the name whether or not Site ends with one.
QString adresseVersion(const QString& site);
QString adresseInstalleur(const QString& site);
// The installer's detached signature: the installer's address + ".sig".
QString adresseSignatureInstalleur(const QString& site);
}
