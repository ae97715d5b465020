#pragma once
// The player's view decoder seen from a test: which pictures it decodes and
// which it serves at once from what it decoded ahead.
#include "DecodeurVues.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

// Counts, per file name, the decodings a DecodeurVues runs once installed
// (DecodeurVues::definirDecodage, which forgets what was decoded before):
// those started, those ended with a picture, and those under way. Each
// decoding goes through `interieur` (the real decoder when empty). The
// counts are shared with the decodings, which may end after this object.
class DecodagesComptes {
public:
    explicit DecodagesComptes(DecodeurVues::Decodage interieur = {})
        : m_etat(std::make_shared<Etat>())
        , m_interieur(std::move(interieur))
    {
    }

    DecodeurVues::Decodage fonction() const
    {
        return [etat = m_etat, interieur = m_interieur](const QString& natif, DecodeurVues::Mise mise,
                                                         const QSize& ecran, double dpi,
                                                         const std::atomic<bool>& annule) {
            const QString nom = QFileInfo(natif).fileName();
            {
                QMutexLocker l(&etat->verrou);
                ++etat->commencees[nom];
                ++etat->enCours;
            }
            DecodeurVues::Image r = interieur ? interieur(natif, mise, ecran, dpi, annule)
                                              : DecodeurVues::decoder(natif, mise, ecran, dpi);
            QMutexLocker l(&etat->verrou);
            if (!r.image.isNull())
                ++etat->finies[nom];
            --etat->enCours;
            return r;
        };
    }
    int commencees(const QString& nom) const
    {
        QMutexLocker l(&m_etat->verrou);
        return m_etat->commencees.value(nom);
    }
    int finies(const QString& nom) const
    {
        QMutexLocker l(&m_etat->verrou);
        return m_etat->finies.value(nom);
    }
    int enCours() const
    {
        QMutexLocker l(&m_etat->verrou);
        return m_etat->enCours;
    }
    // The files whose decoding started, in no order.
    QStringList noms() const
    {
        QMutexLocker l(&m_etat->verrou);
        return m_etat->commencees.keys();
    }

private:
    struct Etat {
        QMutex verrou;
        QHash<QString, int> commencees;
        QHash<QString, int> finies;
        int enCours = 0;
    };
    std::shared_ptr<Etat> m_etat;
    DecodeurVues::Decodage m_interieur;
};

// True when the decoder serves this picture at once, from what it decoded
// ahead and kept, as a move onto it would show it with no wait: its
// picture is there as it is asked, and no decoding of it starts. Otherwise
// the request is dropped, as the window drops a picture it no longer waits
// for (a decoding the look-ahead wants goes on). `comptes` is installed in
// the decoder.
inline bool servieAussitot(DecodeurVues& decodeur, const DecodagesComptes& comptes,
                           const DecodeurVues::Demande& demande)
{
    const QString nom = demande.chemin.section(u'\\', -1);
    const int avant = comptes.commencees(nom);
    const DecodeurVues::Livraison l = decodeur.demander(demande);
    const bool servie = l.futur.isFinished() && !l.futur.result().image.isNull();
    if (servie && comptes.commencees(nom) == avant)
        return true;
    decodeur.delaisser(l);
    return false;
}
