#include "AnnonceEntrees.h"
#include "EntreeDeroule.h"
#include "NavigationCours.h"

// The strip announces entries by their kind as written: the keywords and
// the photo's P in capitals; a program is also any entry naming an ".EXE".
namespace {
using namespace EntreeDeroule;
constexpr Qt::CaseSensitivity ecrit = Qt::CaseSensitive;
bool programme(const QString& e)
{
    return estProgramme(e) || e.contains(QStringLiteral(".EXE"));
}
}

namespace AnnonceEntrees {

Annonce annonce(const NavigationCours& n)
{
    const QString suivante = n.entree(n.etap() + 1);
    const QString precedente = n.entree(n.etap() - 1);

    Annonce a;
    a.bulle = QStringLiteral(" Suivant... ") + suivante;

    // The next entry.
    if (estPhoto(suivante, ecrit)) {
        a.bulle = QStringLiteral(" Suit ... Photo ") + suivante;
        a.plus = Photo;
    }
    if (programme(suivante)) {
        a.bulle = QStringLiteral(" Suit ... Programme ... ") + suivante.right(3);
        a.sons << 2;
        a.plus = Programme;
    }
    if (estExercice(suivante, ecrit)) {
        a.bulle = QStringLiteral(" Suit ... Exercice ...");
        a.plus = Exercice;
    }
    if (estMessage(suivante, ecrit)) {
        a.bulle = QStringLiteral(" Suit ... Message ...");
        a.plus = Exercice;
    }
    if (estFilm(suivante, ecrit)) {
        a.bulle = QStringLiteral(" Suit ... Film ...");
        a.plus = Film;
    }
    if (estRenvoi(suivante, ecrit)) {
        a.bulle = QStringLiteral(" Fini !!!");
        a.plus = Fin;
        a.complet = true;
        a.sons << 4;
    }

    // The previous entry.
    if (estPhoto(precedente, ecrit))
        a.moins = Photo;
    if (programme(precedente))
        a.moins = Programme;
    if (estMessage(precedente, ecrit) || estExercice(precedente, ecrit))
        a.moins = Exercice;
    if (estFilm(precedente, ecrit))
        a.moins = Film;

    // The first and the last entry.
    if (n.etap() == 0) {
        a.moins = Premiere;
        a.complet = true;
    }
    if (n.etap() + 1 == n.vues()) {
        a.plus = Derniere;
        a.complet = true;
        a.sons << 2;
    }
    return a;
}

}
