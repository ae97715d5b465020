#pragma once
#include "Lanceur.h"

#include <QList>
#include <QTimer>

// The launcher of the tests: records what the programs would have started
// or opened, and answers `reussite`. With `ouvreurRefuse`, a document
// asked of the desktop's opener is taken, and the opener then gives up (its
// refusal comes on the next turn of the event loop), as when no
// application on the desktop can show it; otherwise the end of the opener
// is kept in `fins` for the test to call.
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
    // For each document opened and followed, what the desktop's opener
    // tells when it ends (the document's window closed): a test calls it.
    QList<std::function<void()>> fins;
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
    bool ouvrirDocumentSuivi(const QString& cheminNatif, const std::function<void()>& refus,
                             const std::function<void()>& fin) override
    {
        const bool ouvert = ouvrirDocument(cheminNatif);
        if (ouvert && ouvreurRefuse && refus)
            QTimer::singleShot(0, refus);
        else if (ouvert && fin)
            fins.append(fin);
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
        fins.clear();
        reussite = true;
        ouvreurRefuse = false;
    }
    static LanceurEnregistreur& installe()
    {
        return dynamic_cast<LanceurEnregistreur&>(Lanceur::courant());
    }
};
