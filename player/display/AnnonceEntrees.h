#pragma once
#include <QList>
#include <QString>

class NavigationCours;

// The announcement of what comes next and what came before, on the control
// strip: the tooltip of the band SENSE names the next entry, the picture of
// Plus tells the kind of the next entry and the picture of Moins the kind of
// the previous one (a photo, a program, an exercise or a message, a film, a
// next course; the first and the last entry have pictures of their own).
// A program ahead and the last entry sound 2, a next course ahead sounds 4,
// and the first and last entries and a next course ahead bring the full
// strip. The tests look at the start of the entries, letter case included,
// and do not exclude each other: a later one that holds replaces the
// tooltip or picture of an earlier one, and every sound and full strip
// asked for takes place.
namespace AnnonceEntrees {
// The announcement pictures by their index in the player's set (see
// IconesLecteur::ico); Exercice is the text database picture.
enum Image { Arriere = 0, Avant = 1, Photo = 2, Programme = 3, Derniere = 4, Fin = 5, Film = 6, Premiere = 7,
             Exercice = -1 };
struct Annonce {
    QString bulle;
    int plus = Avant;
    int moins = Arriere;
    bool complet = false;
    QList<int> sons; // in the order they are played
};
// What the strip announces at the current entry of the course.
Annonce annonce(const NavigationCours& cours);
}
