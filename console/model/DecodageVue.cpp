/*
 * Decodes pictures on the object's own thread pool and hands each result back through a
 * LienProprietaire posting to the object's thread. Each request carries a shared Requete flag, and
 * m_courante points at the live one. Cancelling sets the flag, so the worker stops at its next
 * check and the delivery drops the picture.
 */
#include "DecodageVue.h"
#include "ChargeurImage.h"
#include "LienProprietaire.h"
#include "TravauxOrphelins.h"

#include <QRunnable>


DecodageVue::DecodageVue(QObject* parent)
    : QObject(parent)
    , m_pool(new QThreadPool)
    , m_lien(LienProprietaire::vers(this))
{
    // Two workers: a request is never queued behind a cancelled decoding
    // that is still running.
    m_pool->setMaxThreadCount(2);
}

DecodageVue::~DecodageVue()
{
    // The link is cut first so that no delivery reaches the object once it is gone. The pool is
    // then handed over rather than waited on.
    m_lien->couper();
    annuler();
    // A decoding under way ends on its own, delivering nothing.
    TravauxOrphelins::adopter(m_pool);
}

void DecodageVue::annuler()
{
    // The flag is set before the pointer is dropped, because the worker and any pending delivery
    // hold their own copies of the request.
    if (m_courante)
        m_courante->annulee = true;
    m_courante.reset();
}

void DecodageVue::demander(const QString& natif, const QSize& taille, const QString& etiquette)
{
    annuler();
    auto requete = std::make_shared<Requete>();
    m_courante = requete;
    m_pool->start([lien = m_lien, moi = this, requete, natif, taille, etiquette, attente = Passage::appel()] {
        if (attente)
            attente(natif);
        if (requete->annulee)
            return;
        // An empty size from the callback refuses the decode after the header, and an empty taille
        // keeps the natural size.
        QImage image = ChargeurImage::chargerALaTaille(natif, [&requete, taille](const QSize& naturelle) {
                           if (requete->annulee)
                               return QSize(); // refused: nothing more is decoded
                           return taille.isEmpty() ? naturelle : taille;
                       }).image;
        if (requete->annulee)
            return;
        lien->poster([moi, requete, image = std::move(image), etiquette] {
            // Clearing m_courante before the signal makes enCours false while decodee is handled.
            if (requete->annulee || moi->m_courante != requete)
                return;
            moi->m_courante.reset();
            Q_EMIT moi->decodee(image, etiquette);
        });
    });
}
