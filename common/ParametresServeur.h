#pragma once
#include <QString>

class QWidget;

// Reading, and asking for, the course server's settings, which are the
// player's (application `appNom`, see ServeurVuzaz). A missing value is asked
// for in an input box (titled "Merci") proposing its default, and the
// answer, an empty one too (a cancelled box), is written back at once: an
// empty value is asked for again at the next use. A value present is never
// asked for, even when the server refuses it.

// Fills EtatFTP's sServeur, sUtilisateur and sMotDePasse, in this order,
// from SvrAd, SvrID and SvrPW. The password is asked for in a masked box and
// kept through Secrets (the keyring when one answers).
void LitParametresFTP(const QString& appNom, QWidget* parent = nullptr);

// The web site's host (SvrAD, the same setting as SvrAd): asked for with
// "Nom du serveur distant ?" when missing. Also fills EtatFTP::sServeurWeb.
QString LitServeurWeb(const QString& appNom, QWidget* parent = nullptr);

// The base web address of the course server (Configuration/Site), ending
// with "/". When missing: the web host first (LitServeurWeb), then the box
// "Adresse du site" proposing "http://" + host + "/" + the site's folder + "/".
QString LitSite(const QString& appNom, QWidget* parent = nullptr);
