/*
 * Each wait stores its request and suite and asks the decoder for a delivery. If the delivery's
 * future is already done, it finishes at once; otherwise a watcher's finished signal calls finie.
 * finie collects the picture with recevoir and, if that fails, asks once more through demander. It
 * then runs the suite, taken out of m_suite first.
 */
#include "AttenteImage.h"

#include <QFutureWatcher>
#include <utility>

AttenteImage::AttenteImage(DecodeurVues& decodeur, QObject* parent)
    : QObject(parent)
    , m_decodeur(decodeur)
{
}

void AttenteImage::attendre(const DecodeurVues::Demande& demande, Suite suite)
{
    abandonner();
    m_demande = demande;
    m_redemandee = false;
    m_suite = std::move(suite);
    guetter(m_decodeur.demander(demande));
}

void AttenteImage::attendreFichier(const QString& natif, const DecodeurVues::Demande& demande, bool effacer,
                                   Suite suite)
{
    abandonner();
    m_demande = demande;
    m_redemandee = true; // the file may be gone: it is not asked again
    m_suite = std::move(suite);
    guetter(m_decodeur.demanderFichier(natif, demande, effacer));
}

void AttenteImage::abandonner()
{
    m_suite = nullptr;
    if (!m_guetteur)
        return;
    QFutureWatcher<DecodeurVues::Image>* guetteur = std::exchange(m_guetteur, nullptr);
    disconnect(guetteur, nullptr, this, nullptr);
    // The dropped watcher stays alive until its future ends, then deletes itself and emits
    // ecartee; the delivery itself is handed back to the decoder right away.
    connect(guetteur, &QFutureWatcherBase::finished, this, [this, guetteur] {
        guetteur->deleteLater();
        Q_EMIT ecartee();
    });
    m_decodeur.delaisser(std::exchange(m_livraison, {}));
}

void AttenteImage::guetter(const DecodeurVues::Livraison& livraison)
{
    m_livraison = livraison;
    if (livraison.futur.isFinished()) {
        finie();
        return;
    }
    m_guetteur = new QFutureWatcher<DecodeurVues::Image>(this);
    connect(m_guetteur, &QFutureWatcherBase::finished, this, &AttenteImage::finie);
    m_guetteur->setFuture(livraison.futur);
}

void AttenteImage::finie()
{
    if (m_guetteur)
        std::exchange(m_guetteur, nullptr)->deleteLater();
    DecodeurVues::Image image;
    if (!m_decodeur.recevoir(m_livraison, &image)) {
        if (!m_redemandee) {
            m_redemandee = true;
            guetter(m_decodeur.demander(m_demande));
            return;
        }
        // When the second attempt also fails, the suite still runs, with an empty picture.
        image = DecodeurVues::Image();
    }
    m_livraison = {};
    // The suite may start the next wait.
    const Suite suite = std::exchange(m_suite, nullptr);
    if (suite)
        suite(image);
}
