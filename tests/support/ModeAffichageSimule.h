#pragma once
#include "ModeAffichage.h"

#include <QList>

// The display of the tests: answers `resultat` to every change and records
// what was asked.
class ModeAffichageSimule : public ModeAffichage {
public:
    struct Demande {
        int largeur, hauteur, bits;
    };
    QList<Demande> demandes;
    Resultat resultat = Resultat::Change;
    int bits = 32;

    int profondeur() override { return bits; }
    Resultat changer(int largeur, int hauteur, int b) override
    {
        demandes.append({largeur, hauteur, b});
        return resultat;
    }
};
