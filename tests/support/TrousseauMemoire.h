#pragma once
#include "Trousseau.h"

#include <QMap>
#include <QPair>

// The keyring of the tests: kept in memory. `disponible` false (the start)
// plays a machine without a keyring, as on the CI; true, one that answers.
class TrousseauMemoire : public Trousseau {
public:
    bool reponds = false;
    QMap<QPair<QString, QString>, QString> motsDePasse;

    bool disponible() override { return reponds; }
    Reponse lire(const QString& service, const QString& compte, QString* motDePasse) override
    {
        if (!reponds)
            return Reponse::Indisponible;
        const auto i = motsDePasse.constFind({service, compte});
        if (i == motsDePasse.constEnd())
            return Reponse::Absent;
        *motDePasse = *i;
        return Reponse::Ok;
    }
    Reponse ecrire(const QString& service, const QString& compte, const QString& motDePasse) override
    {
        if (!reponds)
            return Reponse::Indisponible;
        motsDePasse.insert({service, compte}, motDePasse);
        return Reponse::Ok;
    }
    Reponse effacer(const QString& service, const QString& compte) override
    {
        if (!reponds)
            return Reponse::Indisponible;
        return motsDePasse.remove({service, compte}) ? Reponse::Ok : Reponse::Absent;
    }
    void reinitialiser()
    {
        reponds = false;
        motsDePasse.clear();
    }
    static TrousseauMemoire& installe() { return dynamic_cast<TrousseauMemoire&>(Trousseau::courant()); }
};
