#pragma once
#include "Telecharger.h"

#include <QObject>
#include <QString>

class EchangesServeur;

// A download that runs on a worker thread while the window that asked for
// it goes on: the event loop is never held, and the end is told by a
// signal. The one background download path of the player and the console,
// over the programs' server worker (EchangesServeur). One download at a
// time: starting another, abandoning, or destroying the object drops the
// running transfer within about a second and leaves no file behind.
class TelechargementFond : public QObject {
    Q_OBJECT
public:
    // `programme` names the private temporary folder (TemporairePrive) that
    // receives the downloaded files.
    explicit TelechargementFond(const QString& programme, QObject* parent = nullptr);
    ~TelechargementFond() override;

    // Starts fetching `adresse` (see Telecharger for the limits and the
    // schemes); a running fetch is abandoned first.
    void demarrer(const QString& adresse, const Telechargement::Options& options = {});
    void abandonner();
    bool enCours() const { return m_numero != 0; }
    // The address of the running fetch; empty when none runs.
    QString adresse() const { return m_adresse; }

Q_SIGNALS:
    // The fetch of `adresse` ended: `fichier` is a new private file holding
    // what was fetched (the receiver owns it and deletes or moves it), or
    // empty when the fetch failed. Never sent for an abandoned fetch.
    void termine(const QString& adresse, const QString& fichier);

private:
    EchangesServeur* m_echanges = nullptr;
    int m_numero = 0;
    QString m_adresse;
};
