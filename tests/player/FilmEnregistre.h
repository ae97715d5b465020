#pragma once
// The film player of the player's tests: records the files it is given, the
// halts and the play options, and takes the film's own size the test gives
// it (`naturelle`, pixels; empty while "not known yet").
#include "LecteurFilm.h"

#include <QList>
#include <QStringList>

class FilmEnregistre : public LecteurFilm {
public:
    using LecteurFilm::LecteurFilm;

    QStringList fichiers;
    int arrets = 0;
    QList<Options> options;
    QSize naturelle{320, 240};

    void ouvrir(const QString& cheminNatif) override
    {
        fichiers.append(cheminNatif);
        tailleNaturelleChangee();
    }
    void arreter() override { ++arrets; }
    void appliquer(const Options& o) override { options.append(o); }
    // The film's own size becomes known late, as a real film's does.
    void tailleConnue(const QSize& taille)
    {
        naturelle = taille;
        tailleNaturelleChangee();
    }

    static void installer()
    {
        LecteurFilm::installerFabrique([](QWidget* parent) { return new FilmEnregistre(parent); });
    }

protected:
    QSize tailleNaturelle() const override { return naturelle; }
};
