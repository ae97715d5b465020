#pragma once
#include "Lanceur.h"

#include <QList>
#include <QTimer>

// The launcher of the tests: records what the programs would have started
// or opened, and answers `reussite`. With `ouvreurRefuse`, a document
// asked of the desktop's opener is taken, and the opener then gives up (its
// refusal comes on the next turn of the event loop), as when no
// application on the desktop can show it.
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
    bool ouvreurRefuse = false;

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
    bool ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus) override
    {
        const bool ouvert = ouvrirDocument(cheminNatif);
        if (ouvert && ouvreurRefuse && refus)
            QTimer::singleShot(0, refus);
        return ouvert;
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
        ouvreurRefuse = false;
    }
    static LanceurEnregistreur& installe()
    {
        return dynamic_cast<LanceurEnregistreur&>(Lanceur::courant());
    }
};
