#pragma once
#include <QColor>
#include <QString>

// Where the console finds the picture of the next view, and how it names
// the next entry. The ATA code and the entry come from the remote-control
// file or from a course file, that is from outside: each must be one plain
// name (no "\" or "/", not "." or ".."), so that nothing outside the views
// folder is ever read and no other web folder is ever asked for.
namespace ProchaineVue {

// What the next entry gets, by its length: nothing at all after the last
// entry (Fin, "C'est FINI !"); no picture for an entry of more than 4
// characters (a message, an exercise, a document, a chained course); else
// the view's picture.
enum class Genre { Fin, SansImage, Image };
Genre genre(const QString& prochaine);

// True when `nom` can stand as one component of a path or an address: a
// simple name (CheminWindows::nomSimple) without control characters.
bool nomSimple(const QString& nom);

// The native path of the view's picture, `cheminVue` & `ata` & "\" &
// `prochaine` (a Windows or native views folder), when that file exists and
// lies in that chapter folder itself; empty otherwise. The name is taken
// exactly (no wildcard), letter case aside as everywhere.
QString fichierLocal(const QString& cheminVue, const QString& ata, const QString& prochaine);

// The address asked for the view's picture: its web address
// (ServeurVuzaz::adresseVue) with the three names after the site
// percent-encoded one by one; empty when the site is not an http or https
// address or a name is not a plain name.
QString requete(const QString& site, const QString& appNom, const QString& ata, const QString& prochaine);

// The next-entry boxes: an entry of more than 5 characters shows its last 3
// in red, any other shows whole in black.
struct Boite {
    QString texte;
    QColor couleur;
};
Boite boite(const QString& prochaine);

}
