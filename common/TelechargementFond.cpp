/*
 * Runs one EchangesServeur download at a time: m_numero is the running request's number (0 when
 * idle) and m_adresse is its address, and both are cleared whenever a request ends or is dropped.
 */
#include "TelechargementFond.h"
#include "EchangesServeur.h"

TelechargementFond::TelechargementFond(const QString& programme, QObject* parent)
    : QObject(parent)
    , m_echanges(new EchangesServeur(programme, this))
{
    connect(m_echanges, &EchangesServeur::termine, this, [this](const EchangesServeur::Resultat& r) {
        // A result whose number is not the current one belongs to an abandoned or replaced
        // request, so it is dropped and never reaches termine.
        if (r.numero != m_numero)
            return;
        // The state is cleared before the signal is emitted, so a receiver may call demarrer again
        // from its slot.
        const QString adresse = m_adresse;
        m_numero = 0;
        m_adresse.clear();
        Q_EMIT termine(adresse, r.reussi ? r.fichier : QString());
    });
}

TelechargementFond::~TelechargementFond()
{
    abandonner();
}

void TelechargementFond::abandonner()
{
    if (m_numero != 0)
        m_echanges->annuler(m_numero);
    m_numero = 0;
    m_adresse.clear();
}

void TelechargementFond::demarrer(const QString& adresse, const Telechargement::Options& options)
{
    abandonner();
    m_adresse = adresse;
    m_numero = m_echanges->telecharger(adresse, options);
}
