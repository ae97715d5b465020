/*
 * Decodes page pictures through one ChargementVue per path. Running decodes are kept in
 * `m_decodages` and finished, unclaimed results in `m_prets`. `attendre` trims both to the current
 * and next paths, starts what is missing, then answers at once from `m_prets` or stores its suite.
 * `decodee` hands a result to that suite when the path matches `m_attendu`, and parks it
 * otherwise. One suite is held at a time.
 */
#include "ImagesImpression.h"
#include "ChargementVue.h"
#include "PageImprimee.h"

#include <utility>

ImagesImpression::ImagesImpression(QObject* parent)
    : QObject(parent)
{
}

// Clearing the suite means it is never called. The decoders are children of this object, so they
// go with it.
ImagesImpression::~ImagesImpression()
{
    // The page waiting is dropped with the run: no answer now.
    m_suite = nullptr;
}

void ImagesImpression::attendre(const QString& chemin, const QString& suivant, Suite suite)
{
    // `std::exchange` empties `m_suite` before the call, so a suite that starts a new wait does
    // not find the old one.
    if (m_suite)
        std::exchange(m_suite, nullptr)(nullptr);
    // Only this page's picture and the next one's are worth keeping.
    for (auto it = m_prets.begin(); it != m_prets.end();)
        it = it.key() == chemin || it.key() == suivant ? std::next(it) : m_prets.erase(it);
    for (auto it = m_decodages.begin(); it != m_decodages.end();) {
        if (it.key() == chemin || it.key() == suivant) {
            ++it;
        } else {
            // `deleteLater` rather than `delete`: an answer already queued can still arrive, and
            // `decodee` rejects it by its sender.
            it.value()->deleteLater();
            it = m_decodages.erase(it);
        }
    }
    preparer(chemin);
    if (!suivant.isEmpty())
        preparer(suivant);
    const auto pret = m_prets.constFind(chemin);
    if (pret != m_prets.constEnd()) {
        // Copied before removal, because `remove` destroys the stored value the iterator points
        // at.
        const Image image = *pret;
        m_prets.remove(chemin);
        suite(&image);
        return;
    }
    m_attendu = chemin;
    m_suite = std::move(suite);
}

void ImagesImpression::abandonner()
{
    for (ChargementVue* c : std::as_const(m_decodages))
        c->deleteLater();
    m_decodages.clear();
    m_prets.clear();
    if (m_suite)
        std::exchange(m_suite, nullptr)(nullptr);
}

void ImagesImpression::preparer(const QString& chemin)
{
    // A path already decoded or decoding is not started twice, which also covers `suivant` equal
    // to `chemin`.
    if (m_prets.contains(chemin) || m_decodages.contains(chemin))
        return;
    auto* chargement = new ChargementVue(this);
    m_decodages.insert(chemin, chargement);
    connect(chargement, &ChargementVue::chargee, this, &ImagesImpression::decodee);
    chargement->charger(chemin, &PageImprimee::taille);
}

void ImagesImpression::decodee(const QString& chemin, const QImage& image, const QSize& naturelle, const QString& refus)
{
    // A decode dropped meanwhile may still answer before it is deleted.
    const auto decodage = m_decodages.constFind(chemin);
    // The sender check drops an answer from a decoder replaced for the same path.
    if (decodage == m_decodages.constEnd() || decodage.value() != sender())
        return;
    decodage.value()->deleteLater();
    m_decodages.erase(decodage);
    // Without a picture, the natural size is reported empty whatever the decoder sent.
    const Image resultat{image, image.isNull() ? QSize() : naturelle, refus};
    // A result for any path other than the awaited one waits in `m_prets` for a later `attendre`.
    if (m_suite && chemin == m_attendu) {
        std::exchange(m_suite, nullptr)(&resultat);
        return;
    }
    m_prets.insert(chemin, resultat);
}
