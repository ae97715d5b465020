#pragma once
#include "ModeAffichage.h"

#include <QList>

// The display of the tests: answers `resultat` to every change and records
// what was asked, at once.
class ModeAffichageSimule : public ModeAffichage {
public:
    struct Demande {
        int largeur, hauteur, bits;
    };
    QList<Demande> demandes;
    Resultat resultat = Resultat::Change;
    int bits = 32;

    int profondeur() override { return bits; }
    void changer(int largeur, int hauteur, int b, std::function<void(Resultat)> fin) override
    {
        demandes.append({largeur, hauteur, b});
        fin(resultat);
    }
};
