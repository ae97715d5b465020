#include "AnnonceEntrees.h"
#include "NavigationCours.h"

namespace {
bool programme(const QString& e)
{
    return (e.size() >= 2 && e[1] == u':') || e.contains(QStringLiteral(".EXE"));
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
    if (suivante.startsWith(u'P')) {
        a.bulle = QStringLiteral(" Suit ... Photo ") + suivante;
        a.plus = Photo;
    }
    if (programme(suivante)) {
        a.bulle = QStringLiteral(" Suit ... Programme ... ") + suivante.right(3);
        a.sons << 2;
        a.plus = Programme;
    }
    if (suivante.startsWith(QStringLiteral("SPCBT"))) {
        a.bulle = QStringLiteral(" Suit ... Exercice ...");
        a.plus = Exercice;
    }
    if (suivante.startsWith(QStringLiteral("MESSAGE"))) {
        a.bulle = QStringLiteral(" Suit ... Message ...");
        a.plus = Exercice;
    }
    if (suivante.startsWith(QStringLiteral("FILM"))) {
        a.bulle = QStringLiteral(" Suit ... Film ...");
        a.plus = Film;
    }
    if (suivante.startsWith(QStringLiteral("OUVRIR"))) {
        a.bulle = QStringLiteral(" Fini !!!");
        a.plus = Fin;
        a.complet = true;
        a.sons << 4;
    }

    // The previous entry.
    if (precedente.startsWith(u'P'))
        a.moins = Photo;
    if (programme(precedente))
        a.moins = Programme;
    if (precedente.startsWith(QStringLiteral("MESSAGE")) || precedente.startsWith(QStringLiteral("SPCBT")))
        a.moins = Exercice;
    if (precedente.startsWith(QStringLiteral("FILM")))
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
