/*
 * Shows a save dialog once a TacheFond worker has looked up where it should open and which drives
 * it offers. The worker fills a shared Demande, so it can still write to it if this object is
 * gone. enregistrer starts the lookup and sets the busy flag and cursor. repondre runs on
 * terminee, clears them, opens the dialog prepared with the lookup's results and hands the answer
 * to the callback.
 */
#include "ChoixFichierFond.h"
#include "Dialogues.h"
#include "LieuxDialogueFichier.h"
#include "Sablier.h"
#include "TacheFond.h"

#include <QWidget>
#include <utility>

struct ChoixFichierFond::Demande {
    QString titre;
    QString chemin;
    QString filtre;
    std::function<void(const QString&)> choisi;
    // Filled by the worker, read once it ended.
    LieuxDialogueFichier::Reperes reperes;
};

ChoixFichierFond::ChoixFichierFond(QWidget* fenetre)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_tache(new TacheFond(this))
{
    connect(m_tache, &TacheFond::terminee, this, &ChoixFichierFond::repondre);
}

ChoixFichierFond::~ChoixFichierFond() = default;

bool ChoixFichierFond::enregistrer(const QString& titre, const QString& chemin, const QString& filtre,
                                   std::function<void(const QString& choisi)> choisi)
{
    if (m_enCours)
        return false;
    auto demande = std::make_shared<Demande>(Demande{titre, chemin, filtre, std::move(choisi), {}});
    // The worker shares the request: it may outlive this object.
    const bool parti = m_tache->demarrer([demande, chemin, passage = Passage::appel()](TacheFond::Controle&) {
        if (passage)
            passage(chemin);
        demande->reperes = LieuxDialogueFichier::reperer(chemin);
    });
    // When the worker did not start, no state was set, so a later call may try again.
    if (!parti)
        return false;
    m_demande = std::move(demande);
    m_enCours = true;
    m_sablier = std::make_unique<Sablier>(QCursor(Qt::BusyCursor));
    return true;
}

void ChoixFichierFond::repondre(bool annulee)
{
    // The request is taken and the busy state cleared before the modal dialog, so the callback may
    // start another dialog.
    const std::shared_ptr<Demande> demande = std::exchange(m_demande, {});
    m_sablier.reset();
    m_enCours = false;
    if (annulee || !demande)
        return;
    // The dialog runs its own event loop, during which this object may be destroyed; moi turns
    // null then and the callback is skipped.
    const QPointer<ChoixFichierFond> moi(this);
    QString reponse;
    {
        // The known locations apply only for the dialog's lifetime; the scope ends them as soon as
        // it returns.
        const LieuxDialogueFichier::ReperesConnus connus(demande->reperes);
        reponse = Dialogues::courant().enregistrerFichier(m_fenetre, demande->titre, demande->chemin, demande->filtre);
    }
    if (moi && demande->choisi)
        demande->choisi(reponse);
}
