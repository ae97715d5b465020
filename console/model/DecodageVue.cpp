#include "DecodageVue.h"
#include "ChargeurImage.h"

#include <QPointer>
#include <QRunnable>

namespace {
DecodageVue::Passage& passage()
{
    static DecodageVue::Passage p;
    return p;
}
}

void DecodageVue::fixerPassage(Passage p)
{
    passage() = std::move(p);
}

DecodageVue::DecodageVue(QObject* parent)
    : QObject(parent)
{
    // Two workers: a request is never queued behind a cancelled decoding
    // that is still running.
    m_pool.setMaxThreadCount(2);
}

DecodageVue::~DecodageVue()
{
    annuler();
    m_pool.clear();
    m_pool.waitForDone();
}

void DecodageVue::annuler()
{
    if (m_courante)
        m_courante->annulee = true;
    m_courante.reset();
}

void DecodageVue::demander(const QString& natif, const QSize& taille, const QString& etiquette)
{
    annuler();
    auto requete = std::make_shared<Requete>();
    m_courante = requete;
    QPointer<DecodageVue> moi(this);
    m_pool.start([moi, requete, natif, taille, etiquette, attente = passage()] {
        if (attente)
            attente(natif);
        if (requete->annulee)
            return;
        QImage image = ChargeurImage::chargerALaTaille(natif, [&requete, taille](const QSize& naturelle) {
                           if (requete->annulee)
                               return QSize(); // refused: nothing more is decoded
                           return taille.isEmpty() ? naturelle : taille;
                       }).image;
        if (requete->annulee)
            return;
        QMetaObject::invokeMethod(
            moi.data(),
            [moi, requete, image = std::move(image), etiquette] {
                if (!moi || requete->annulee || moi->m_courante != requete)
                    return;
                moi->m_courante.reset();
                Q_EMIT moi->decodee(image, etiquette);
            },
            Qt::QueuedConnection);
    });
}
