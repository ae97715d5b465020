#pragma once
#include "Lanceur.h"

#include <QList>

// The launcher of the tests: records what the programs would have started
// or opened, and answers `reussite`.
class LanceurEnregistreur : public Lanceur {
public:
    struct Demarrage {
        QString programme;
        QStringList arguments;
        QString dossierTravail;
    };
    QList<Demarrage> demarrages;
    QStringList documents;
    QStringList adresses;
    bool reussite = true;

    bool demarrer(const QString& programme, const QStringList& arguments, const QString& dossierTravail) override
    {
        demarrages.append({programme, arguments, dossierTravail});
        return reussite;
    }
    bool ouvrirDocument(const QString& cheminNatif) override
    {
        documents.append(cheminNatif);
        return reussite;
    }
    bool ouvrirAdresse(const QString& adresse) override
    {
        adresses.append(adresse);
        return reussite;
    }
    void reinitialiser()
    {
        demarrages.clear();
        documents.clear();
        adresses.clear();
        reussite = true;
    }
    static LanceurEnregistreur& installe()
    {
        return dynamic_cast<LanceurEnregistreur&>(Lanceur::courant());
    }
};
