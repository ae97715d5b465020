#pragma once
#include "Impression.h"

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// The printed listing of a course for the classroom folder: a title, the
// views folder, every line of the course file at its size and indent, and
// two lines of timing (views for the time allotted, views per hour). One
// font, "Arial"; each line starts at the left margin and the pages break
// where the lines fill them. Used from the user-interface thread.
namespace ImpressionDeroule {

struct Ligne {
    QString texte;
    int taille = 11; // points
    bool gras = false;
    bool operator==(const Ligne&) const = default;
};

// What the listing is made of, as the designer's main window shows it.
struct Demande {
    QString fichierSQD;   // the open course file (Windows or native path), read again from disk
    QString fichierCours; // the name selected in the course-file list; empty when none
    QString chemin;       // the views folder as shown under the lists
    int nombreVues = 0;   // the lines of the course list, unsaved changes included
};

// An answer of hours read as a number with "." or "," as the decimal point
// ("3,5" and "3.5" are both 3.5): blanks anywhere are ignored, reading stops
// at the first character that does not belong to the number ("3,5,2" is
// 3.5, "1e2" is 100); an answer that begins with no number, and a number
// too large to hold, read as 0.
double lisHeures(const QString& reponse);

// The lines of the listing for the lines of the course file (its views
// folder, the first line, left out) and the hours allotted. `titre` is the
// course file's name with its extension. With no hours (0 or less) the
// views per hour cannot be worked out and read "?".
QList<Ligne> listing(const QString& titre, const QString& chemin, const QStringList& lignesCours, int nombreVues,
                     double heures);

// Prints the lines, one after the other, as one job named `travail`.
Impression::Resultat imprimer(const QList<Ligne>& lignes, const QString& travail, QString* erreur = nullptr,
                              QString* fichier = nullptr);

// The "Imprim Déroulé" command: the two questions, then the listing;
// "Pas d'imprimante disponible" when no printer takes it or the course file
// cannot be read. Nothing when the course list is empty.
void imprime(QWidget* parent, const Demande& demande);
}
