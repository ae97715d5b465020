/*
 * Tracks a state and a picture for each place of one contact sheet. `charger` resets every place
 * and sends a request to ChargeurVignettes for each entry that is a simple name. `recue` fills a
 * place as its answer comes back and counts `m_attendues` down, emitting `completee` when it
 * reaches zero.
 */
#include "ImagesPlanche.h"
#include "ChargeurVignettes.h"
#include "CheminWindows.h"
#include "PlancheContact.h"

ImagesPlanche::ImagesPlanche(const QSize& taille, QObject* parent)
    : QObject(parent)
    , m_taille(taille)
    , m_chargeur(new ChargeurVignettes(this))
{
    // Both lists are sized once here, so indexes 0 to VuesParPage - 1 stay valid for every later
    // sheet.
    for (int k = 0; k < PlancheContact::VuesParPage; ++k) {
        m_etats.append(Etat::Vide);
        m_images.append(QImage());
    }
    connect(m_chargeur, &ChargeurVignettes::vignette, this, &ImagesPlanche::recue);
}

void ImagesPlanche::charger(const QString& dossier, const QStringList& entrees, int page)
{
    // Only the page and folder decide whether the sheet is kept; the entries are not compared.
    if (page == m_page && dossier == m_dossier)
        return;
    // Former requests are dropped before the places are reset. Any late answer still reaching
    // `recue` is ignored, since it only accepts places that are waiting.
    m_chargeur->abandonner();
    m_page = page;
    m_dossier = dossier;
    m_attendues = 0;
    QList<ChargeurVignettes::Demande> demandes;
    const QStringList places = PlancheContact::entreesDePage(entrees, page);
    for (int k = 0; k < PlancheContact::VuesParPage; ++k) {
        // `value` gives an empty string past the end of a short last sheet, so those places become
        // Vide.
        const QString entree = places.value(k);
        m_images[k] = QImage();
        if (entree.isEmpty())
            m_etats[k] = Etat::Vide;
        else if (!CheminWindows::nomSimple(entree))
            m_etats[k] = Etat::Illisible; // a program or a path: no file of the folder
        else {
            m_etats[k] = Etat::EnAttente;
            demandes.append({k, CheminWindows::joindre(dossier, entree), m_taille});
        }
    }
    // The count is set before the requests go out, so every answer can decrement it.
    m_attendues = int(demandes.size());
    // With nothing to decode, `completee` is emitted at once, from inside `charger`.
    if (demandes.isEmpty()) {
        Q_EMIT completee();
        return;
    }
    m_chargeur->charger(demandes);
}

void ImagesPlanche::recue(int k, const QImage& image)
{
    // An out-of-range place, or a second answer for a place no longer waiting, is ignored, so no
    // place is counted twice.
    if (k < 0 || k >= m_etats.size() || m_etats[k] != Etat::EnAttente)
        return;
    m_images[k] = image;
    // A null picture from the loader marks the place unreadable.
    m_etats[k] = image.isNull() ? Etat::Illisible : Etat::Prete;
    --m_attendues;
    Q_EMIT placeChargee(k);
    if (m_attendues == 0)
        Q_EMIT completee();
}
