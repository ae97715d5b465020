/*
 * Fills the trees in stages. demarrer turns the listing into entries on a worker thread; commencer
 * prepares the trees; lot adds entries in timed slices and reschedules itself through the event
 * loop; finir prunes the trees and emits fini. m_generation ties each queued callback to its fill,
 * so after a newer demarrer every older callback does nothing.
 */
#include "RemplissageArbres.h"
#include "ArbresSite.h"
#include "ListageSite.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>

namespace {
// Entries added between two looks at the clock.
constexpr qsizetype parLot = 256;
}

RemplissageArbres::RemplissageArbres(ArbresSite& arbres, QObject* parent)
    : QObject(parent)
    , m_arbres(arbres)
{
}

void RemplissageArbres::demarrer(const QString& chemin, const QString& hote,
                                 const std::optional<QList<EntreeFTP>>& liste, bool garder)
{
    // Raising the generation drops any fill under way: its pending future or lot sees a different
    // number and stops.
    const int generation = ++m_generation;
    m_enCours = true;
    m_arret = false;
    m_garder = garder;
    m_liste = liste.has_value();
    m_entrees.vider();
    m_suivant = 0;
    if (!liste) {
        // Even with no entries, the start waits for the event loop, so fini never comes from
        // inside demarrer.
        QTimer::singleShot(0, this, [this, generation, chemin, hote] {
            if (generation == m_generation)
                commencer(chemin, hote, DictionnaireOrdonne());
        });
        return;
    }
    auto* suivi = new QFutureWatcher<DictionnaireOrdonne>(this);
    connect(suivi, &QFutureWatcher<DictionnaireOrdonne>::finished, this, [this, suivi, generation, chemin, hote] {
        suivi->deleteLater();
        if (generation == m_generation)
            commencer(chemin, hote, suivi->result());
    });
    // The list is copied into the lambda, so the worker thread never reads the caller's data.
    suivi->setFuture(QtConcurrent::run([chemin, entrees = *liste] { return ListageSite::entrees(chemin, entrees); }));
}

void RemplissageArbres::arreter()
{
    if (m_enCours)
        m_arret = true;
}

void RemplissageArbres::commencer(const QString& chemin, const QString& hote, const DictionnaireOrdonne& entrees)
{
    if (m_garder) {
        m_arbres.actualiserChemin(chemin, hote);
    } else {
        m_arbres.vider();
        m_arbres.construireChemin(chemin, hote);
    }
    m_entrees = entrees;
    m_suivant = 0;
    lot();
}

qsizetype& RemplissageArbres::entreesParTourMax()
{
    static qsizetype plafond = 0;
    return plafond;
}

void RemplissageArbres::lot()
{
    QElapsedTimer tour;
    tour.start();
    const auto& paires = m_entrees.paires();
    // With a cap of 1000, 2000 entries already added and 5000 in all, this turn stops at 3000;
    // with no cap it runs to the end, time allowing.
    const qsizetype plafond = entreesParTourMax() > 0 ? std::min(paires.size(), m_suivant + entreesParTourMax())
                                                      : paires.size();
    while (!m_arret && m_suivant < plafond && tour.elapsed() < tourMaxMs) {
        const qsizetype fin = std::min(plafond, m_suivant + parLot);
        m_arbres.ajouterLot(paires, m_suivant, fin);
        m_suivant = fin;
    }
    // A stopped fill ends here too, and the remaining entries are left out.
    if (m_arret || m_suivant >= paires.size()) {
        finir();
        return;
    }
    QTimer::singleShot(0, this, [this, generation = m_generation] {
        if (generation == m_generation)
            lot();
    });
}

void RemplissageArbres::finir()
{
    // Kept folders the listing no longer has are gone from the server.
    if (m_garder && m_liste && !m_arret) {
        QSet<QString> presents;
        for (const auto& p : m_entrees.paires())
            if (p.first.startsWith(u'?'))
                presents.insert(p.first.mid(1));
        m_arbres.retirerAbsents(presents);
    }
    m_enCours = false;
    m_arret = false;
    m_entrees.vider();
    Q_EMIT fini();
}
