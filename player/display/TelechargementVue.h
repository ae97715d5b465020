#pragma once
#include <QString>

// Where a view that is missing from the views folder is fetched from on the
// course web site, where the copy is kept and how long the fetch may take
// (the fetch itself runs in the background: see AffichageImage).
namespace TelechargementVue {
// The web address of a view as the player names it (AdresseImage): the
// site's address, the views folder without its drive ("C:\"), "/" and the
// entry, every "\" made "/".
QString adresse(const QString& site, const QString& dossierVues, const QString& entree);
// The address requested for it: the same, with the part after the site's
// address percent-encoded name by name (UTF-8), so that blanks, "?", "#"
// or "%" in a folder or an entry stay part of the file's name.
QString requete(const QString& site, const QString& dossierVues, const QString& entree);

// The file that holds the last view fetched, "TMP" in the player's private
// temporary folder (TemporairePrive), deleted by the player's exit.
QString fichierTMP();

// Time limits of one fetch, in seconds (see Telechargement::Options).
// Shipped: 5 to connect, 10 without a byte, 60 in all: a classroom server
// answers well within these, and a server that does not answer leaves the
// view empty after them while the player goes on meanwhile.
struct Attentes {
    long connexion = 5;
    long blocage = 10;
    long totale = 60;
};
Attentes attentes();
void definirAttentes(const Attentes& attentes);
}
