#pragma once
#include <QString>
#include <functional>

// Fetching a view that is missing from the views folder from the course web
// site, without holding up the player: the transfer runs on a worker thread
// while the event loop keeps turning, so keys, the timer and a later move
// are served meanwhile.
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

// Downloads `url` to a new private file and gives its native path (the
// caller then owns the file), or empty when the download failed. The event
// loop turns while it waits; when `abandonner` answers true (asked about 20
// times a second) or the program is ending, the wait stops at once, the
// transfer is dropped and nothing is left on disk.
QString telecharger(const QString& url, const std::function<bool()>& abandonner);
}
