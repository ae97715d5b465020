/*
 * Drives the base upload as a small state machine fed by the server worker's `termine` results.
 * Each request returns a number, kept in m_attendu, and resultat acts only on the result carrying
 * that number, in the step m_etape names. The usual path runs Connexion, Copie, then Envoi.
 * Reconnexion comes in after the stale-copy question, and Dossiers when the server had no copy.
 * Every ending goes through finir, which reports the status and calls `fin`.
 */
#include "EnvoiBaseServeur.h"
#include "CarteLecteurs.h"

namespace {
const QString impossibleConnexion = QStringLiteral("Impossible de se connecter");
const QString envoiImpossible = QStringLiteral("Envoi de la base sur serveur impossible");
}

EnvoiBaseServeur::EnvoiBaseServeur(const EchangesServeur::Compte& compte, const QString& appNom, const QString& db,
                                   const std::optional<QDateTime>& tamponLocal, Rappels rappels, QObject* parent)
    : QObject(parent)
    , m_echanges(new EchangesServeur(compte, QStringLiteral("Duzovodoridu"), this))
    , m_transfert(appNom, db)
    , m_db(db)
    , m_tamponLocal(tamponLocal)
    , m_rappels(std::move(rappels))
{
    connect(m_echanges, &EchangesServeur::termine, this, &EnvoiBaseServeur::resultat);
}

void EnvoiBaseServeur::demarrer()
{
    m_etape = Etape::Connexion;
    m_attendu = m_echanges->connecter();
}

void EnvoiBaseServeur::resultat(const EchangesServeur::Resultat& r)
{
    // Results of earlier requests, and of every folder creation but the last, arrive here too and
    // are dropped.
    if (r.numero != m_attendu)
        return;
    switch (m_etape) {
    case Etape::Connexion:
        if (!r.reussi) {
            finir(impossibleConnexion);
            return;
        }
        m_etape = Etape::Copie;
        if (m_transfert.copie().isEmpty()) {
            // No private folder for the copy: as if the server had none.
            m_attendu = 0;
            // The Copie step then runs at once on an empty result, without asking the server
            // anything.
            resultat({});
            return;
        }
        m_attendu = m_echanges->recevoir(m_transfert.nomServeur(), m_transfert.copie());
        return;
    case Etape::Copie:
        if (!m_transfert.copieRecue()) {
            m_rappels.etat(QStringLiteral("Récupération du fichier sur serveur Impossible"));
            if (m_rappels.demander(Question::Distance)) {
                // m_sansCopie makes envoyer create the server path's folders first and picks the
                // "chargée" wording at the end.
                m_sansCopie = true;
                m_rappels.fermerBase();
                envoyer(false);
                return;
            }
            finir();
            return;
        }
        // Nothing goes up unless the server copy's stamp is behind the local stamp read before the
        // upload started.
        if (!TransfertBase::serveurEnRetard(m_transfert.tamponCopie(), m_tamponLocal)) {
            finir(QStringLiteral("Base sur serveur déjà à jour"));
            return;
        }
        if (!m_rappels.demander(Question::Retard)) {
            finir();
            return;
        }
        m_rappels.fermerBase();
        // The connection may have lapsed while the question was open.
        envoyer(true);
        return;
    case Etape::Reconnexion:
        if (!r.reussi) {
            finir(impossibleConnexion);
            return;
        }
        envoyer(false);
        return;
    case Etape::Dossiers:
        envoyer(false);
        return;
    case Etape::Envoi:
        if (m_sansCopie)
            finir(r.reussi ? QStringLiteral("Base chargée sur serveur.") : envoiImpossible);
        else
            finir(r.reussi ? QStringLiteral("Serveur mis à jour") : envoiImpossible);
        return;
    case Etape::Fini:
        return;
    }
}

void EnvoiBaseServeur::envoyer(bool connecterAvant)
{
    if (connecterAvant) {
        m_etape = Etape::Reconnexion;
        m_attendu = m_echanges->connecter();
        return;
    }
    if (m_sansCopie && m_etape != Etape::Dossiers) {
        // Never placed on this server: its folders may be missing too. Their
        // outcome does not matter; the upload that follows tells.
        m_etape = Etape::Dossiers;
        const QStringList dossiers = m_transfert.nomServeur().split(u'/', Qt::SkipEmptyParts);
        QString chemin;
        // Creates each parent folder in turn: for "a/b/base.db" it asks for "/a" then "/a/b".
        // m_attendu keeps only the last number, so that creation's result alone moves on to Envoi.
        for (qsizetype i = 0; i + 1 < dossiers.size(); ++i) {
            chemin += u'/' + dossiers[i];
            m_attendu = m_echanges->creerDossier(chemin);
        }
        // With no parent folder (a name at the server's root) the upload starts at once.
        if (dossiers.size() > 1)
            return;
    }
    m_etape = Etape::Envoi;
    // The native form of the local path when the drive map gives one, else the path as received.
    const QString natif = versNatif(m_db);
    m_attendu = m_echanges->envoyer(natif.isEmpty() ? m_db : natif, m_transfert.nomServeur());
}

void EnvoiBaseServeur::finir(const QString& etat)
{
    m_etape = Etape::Fini;
    // No request number stays expected, and the Fini step ignores any late result.
    m_attendu = 0;
    if (!etat.isEmpty())
        m_rappels.etat(etat);
    if (m_rappels.fin)
        m_rappels.fin();
}
