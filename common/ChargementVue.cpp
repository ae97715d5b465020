/*
 * Each request takes a new generation number. The decode runs on the global thread pool, and its
 * watcher, owned by this object, hands the result back on the owner's thread only if no later
 * charger or abandonner has moved the number on.
 */
#include "ChargementVue.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "FichierOrdinaire.h"

#include <QFile>
#include <QFutureWatcher>
#include <QtConcurrent>

namespace {
struct Resultat {
    QImage image;
    QSize naturelle;
    QString refus;
};
}

ChargementVue::ChargementVue(QObject* parent)
    : QObject(parent)
{
}

QString ChargementVue::refus(const QString& chemin)
{
    QFile fichier;
    const FichierOrdinaire::Refus r = FichierOrdinaire::ouvrir(fichier, versNatif(chemin), ChargeurImage::octetsMax());
    // A missing file is not refused here: the decode that follows answers it with a null picture
    // and no sentence.
    if (r == FichierOrdinaire::Refus::Aucun || r == FichierOrdinaire::Refus::Introuvable)
        return QString();
    return FichierOrdinaire::texte(r, CheminWindows::nom(chemin), ChargeurImage::octetsMax());
}

void ChargementVue::charger(const QString& chemin, const ChargeurImage::Taille& taille)
{
    const int generation = ++m_generation;
    m_enCours = true;
    auto* suivi = new QFutureWatcher<Resultat>(this);
    connect(suivi, &QFutureWatcher<Resultat>::finished, this, [this, suivi, generation, chemin] {
        // Every watcher is released, those of dropped requests included.
        suivi->deleteLater();
        if (generation != m_generation)
            return;
        m_enCours = false;
        const Resultat r = suivi->result();
        Q_EMIT chargee(chemin, r.image, r.naturelle, r.refus);
    });
    // The test hook is taken when the request is made, on the caller's thread, and carried to the
    // worker.
    suivi->setFuture(QtConcurrent::run([chemin, taille, attente = Passage::appel()] {
        if (attente)
            attente(chemin);
        Resultat r;
        r.refus = refus(chemin);
        if (!r.refus.isEmpty())
            return r;
        if (taille) {
            ChargeurImage::Chargement c = ChargeurImage::chargerALaTaille(chemin, taille);
            r.image = std::move(c.image);
            r.naturelle = c.naturelle;
        } else {
            r.image = ChargeurImage::charger(chemin);
            r.naturelle = r.image.size();
        }
        return r;
    }));
}

void ChargementVue::abandonner()
{
    ++m_generation;
    m_enCours = false;
}
