#pragma once
#include "ErreurBase.h"

#include <QObject>
#include <QString>
#include <memory>

class ControleDonnees;
class QThread;

// The compaction of the active base, run off the window's thread: the data
// control `Data1` closes its base first, EntretienBase::Compacte rewrites the
// file, and Data1 takes the same base again at the end, whatever happened.
// Destroying it does not wait for a compaction under way: the compaction
// ends on its own (TravauxOrphelins keeps its thread), replacing the base
// whole or leaving it as it was, and tells no one; Data1 is not touched.
class CompactageBase : public QObject {
    Q_OBJECT
public:
    explicit CompactageBase(ControleDonnees& data1, QObject* parent = nullptr);
    ~CompactageBase() override;

    // Starts compacting `chemin` (Data1's base); false while one runs.
    bool demarrer(const QString& chemin);
    bool enCours() const { return m_fil != nullptr; }

Q_SIGNALS:
    // `erreur`: why the compaction failed (none when it succeeded);
    // `rouverte`: Data1 holds its base again (else Data1's error says why).
    void termine(const ErreurBase& erreur, bool rouverte);

private:
    void fin();

    ControleDonnees& m_data1;
    QString m_nomBase;
    QThread* m_fil = nullptr;
    // What the worker answers, shared with it.
    std::shared_ptr<ErreurBase> m_erreur;
};
