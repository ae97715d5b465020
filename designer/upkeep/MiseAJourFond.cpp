/*
 * Runs MiseAJourDossier::executer on TacheFond's worker and relays progress and the end of the run
 * to the owner's thread. The result travels in a shared Bilan held by both the job and m_resultat;
 * on terminee it is copied into m_bilan and released, so bilan() reads a stable value.
 */
#include "MiseAJourFond.h"
#include "CarteLecteurs.h"
#include "TacheFond.h"

MiseAJourFond::MiseAJourFond(QObject* parent)
    : QObject(parent)
    , m_tache(new TacheFond(this))
{
    connect(m_tache, &TacheFond::progression, this,
            [this](qint64 faites, qint64, const QVariant&) { Q_EMIT avancee(int(faites)); });
    connect(m_tache, &TacheFond::terminee, this, [this](bool) {
        // If m_resultat was never set, the end reports an empty Bilan.
        m_bilan = m_resultat ? *m_resultat : MiseAJourDossier::Bilan();
        m_resultat.reset();
        Q_EMIT terminee();
    });
}

bool MiseAJourFond::demarrer(const QString& source, const QString& destination, const QStringList& noms)
{
    if (m_tache->enCours())
        return false;
    auto resultat = std::make_shared<MiseAJourDossier::Bilan>();
    const bool parti = m_tache->demarrer(
        [resultat, source, destination, noms, carte = CarteLecteurs::courante()](TacheFond::Controle& c) {
            // Progress is reported as i + 1 of total, so after the first of 10 files the report is
            // 1 of 10.
            const qint64 total = noms.size();
            *resultat = MiseAJourDossier::executer(
                source, destination, noms, carte, [&c](int) { return !c.annulee(); },
                [&c, total](int i) { c.progression(i + 1, total); });
        });
    // m_resultat is set only when the job really started, so a refused start changes nothing.
    if (parti)
        m_resultat = resultat;
    return parti;
}

void MiseAJourFond::annuler()
{
    m_tache->annuler();
}
