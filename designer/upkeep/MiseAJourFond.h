#pragma once
#include "MiseAJourDossier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class TacheFond;

// The update tool's copies ("M.A.J") as a background job: MiseAJourDossier
// runs on a worker thread of TacheFond with a copy of the program's drive
// map taken at the start, so the window keeps answering. A stop (annuler)
// acts between two files: the file being copied is finished and put in
// place whole first, the next ones are not begun. Destroying this object
// (with its window) stops the run the same way and waits for the worker.
// Signals come on the thread that started the run.
class MiseAJourFond : public QObject {
    Q_OBJECT
public:
    explicit MiseAJourFond(QObject* parent = nullptr);

    // Starts copying `noms` from `source` to `destination` (Windows
    // folders); false, and nothing started, while a run goes on.
    bool demarrer(const QString& source, const QString& destination, const QStringList& noms);
    void annuler();
    // What the last run did; read once `terminee` came.
    const MiseAJourDossier::Bilan& bilan() const { return m_bilan; }

Q_SIGNALS:
    // `faits` files of the run are done (copied or failed): files
    // 0 .. faits - 1. Several files may be reported at once.
    void avancee(int faits);
    // Once, at the end of a run, stopped or not.
    void terminee();

private:
    TacheFond* m_tache;
    std::shared_ptr<MiseAJourDossier::Bilan> m_resultat;
    MiseAJourDossier::Bilan m_bilan;
};
