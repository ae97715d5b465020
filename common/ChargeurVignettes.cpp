/*
 * Decodes grid thumbnails on a pool of one to four workers, each job tagged with the number of the
 * series that started it. abandonner raises that number, and an atomic copy shared with the
 * workers lets them see the change. Each worker checks the number before and after decoding.
 * Results are posted back through the owner link, where recue drops any from an older series.
 * finie is emitted once the count of pending deliveries reaches zero.
 */
#include "ChargeurVignettes.h"
#include "ChargeurImage.h"
#include "LienProprietaire.h"
#include "TravauxOrphelins.h"

#include <QThread>
#include <algorithm>
#include <atomic>

ChargeurVignettes::ChargeurVignettes(QObject* parent)
    : QObject(parent)
    , m_pool(new QThreadPool)
    , m_lien(LienProprietaire::vers(this))
    , m_serieCourante(std::make_shared<std::atomic<quint64>>(0))
{
    // A few decoders at once: each holds at most one reduced picture and the
    // reader's own buffers, which the picture loader bounds.
    m_pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, 4));
}

ChargeurVignettes::~ChargeurVignettes()
{
    m_lien->couper();
    abandonner();
    // The decodings under way end on their own, delivering nothing.
    TravauxOrphelins::adopter(m_pool);
}

void ChargeurVignettes::abandonner()
{
    // m_serie is the owner-thread copy that recue compares against; the shared atomic carries the
    // same value to workers without a lock.
    ++m_serie;
    m_serieCourante->store(m_serie);
    // clear removes only jobs not yet started; running ones stop at their next series check or are
    // dropped by recue.
    m_pool->clear();
    m_restantes = 0;
}

void ChargeurVignettes::charger(const QList<Demande>& demandes)
{
    abandonner();
    const quint64 serie = m_serie;
    m_restantes = int(demandes.size());
    if (demandes.isEmpty()) {
        Q_EMIT finie();
        return;
    }
    for (const Demande& d : demandes) {
        auto courante = m_serieCourante;
        // The request is captured by value, so the worker never reads the caller's list, which may
        // be gone by then.
        m_pool->start([lien = m_lien, moi = this, courante, serie, d, attente = Passage::appel()] {
            if (attente)
                attente(d.chemin);
            if (courante->load() != serie)
                return;
            const auto taille = [&d](const QSize& naturelle) {
                return tailleVignette(naturelle, d.taille);
            };
            QImage image = ChargeurImage::chargerALaTaille(d.chemin, taille).image;
            // A second check after the slow decode keeps a dropped series from posting anything at
            // all.
            if (courante->load() != serie)
                return;
            lien->poster([moi, serie, cellule = d.cellule, image = std::move(image)] {
                moi->recue(serie, cellule, image);
            });
        });
    }
}

void ChargeurVignettes::recue(quint64 serie, int cellule, const QImage& image)
{
    if (serie != m_serie)
        return;
    Q_EMIT vignette(cellule, image);
    // Example: three requests set m_restantes to 3; finie is emitted after the third delivery of
    // the same series.
    if (--m_restantes == 0)
        Q_EMIT finie();
}

QSize ChargeurVignettes::tailleVignette(const QSize& naturelle, const QSize& cellule)
{
    if (naturelle.isEmpty() || cellule.isEmpty())
        return QSize();
    // Example: a 100×50 picture in a 200×200 cell gives 100×50, and a 4000×300 one gives 200×200.
    return QSize(std::min(naturelle.width(), cellule.width()), std::min(naturelle.height(), cellule.height()));
}
