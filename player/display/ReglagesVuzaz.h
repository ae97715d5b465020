#pragma once
#include <QSize>
#include <QString>

// The player's settings read at start-up (under the player's application
// name), with their defaults and conversions. Screen and strip sizes are in
// twips.
struct ReglagesVuzaz {
    QString teleInst;
    float matin = 9.5f, soir = 14.5f, dejeuner = 11.25f, depart = 16.25f;
    QString site, salle, serveur, utilisateur, motDePasse;
    bool stagiaires = false;
    int fLeftRed = 0, fTopRed = 0, fLeftAgr = 0, fTopAgr = 0;
    bool gardeFocus = false, imageWeb = true, jouerSons = false;

    static ReglagesVuzaz lire(const QSize& ecranTwips, const QSize& bandeauTwips);
    // The four break hours of section "Pauses" again, each read by the
    // locale, its default when it is no number.
    static void lireHeuresPauses(ReglagesVuzaz& reglages);

    // The course server's host as shipped, and its web address.
    static QString hoteParDefaut();
    static QString siteParDefaut();
    // "True", "Vrai" (any case) or a number other than 0; anything else is false.
    static bool booleen(const QString& texte);
    // An option stored as a number: on when it is 1, off for any other
    // number, and on when the text is not a number at all.
    static bool option(const QString& texte);
    // A strip position: the leading number, rounded (halves to even); 0
    // when there is none.
    static int position(const QString& texte);
};
