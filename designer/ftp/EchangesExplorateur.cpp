/*
 * Gives each command to the current server worker and keeps its suite under the number the worker
 * returned. When the worker's `termine` brings a result back, the suite under that number is taken
 * out and run. Commands that cannot reach a worker get negative numbers instead, and their failure
 * is delivered through the event loop. Taking a suite out of the hash is what makes it run at most
 * once. A result for a number no longer held runs nothing.
 */
#include "EchangesExplorateur.h"
#include "EtatFTP.h"

namespace {
const QString pasDeConnexion = QStringLiteral("Pas de connexion au serveur.");
const QString annulee = QStringLiteral("Opération annulée.");
}

EchangesExplorateur::EchangesExplorateur(QObject* parent)
    : QObject(parent)
{
}

EchangesExplorateur::~EchangesExplorateur()
{
    // The worker goes first: no result can come for a suite dropped below.
    m_serveur.reset();
    m_suites.clear();
}

void EchangesExplorateur::connecter(Suite suite)
{
    // Pending commands get their "annulée" failure queued before the old worker goes.
    annulerTout();
    m_serveur.reset();
    m_connecte = false;
    m_serveur = std::make_unique<EchangesServeur>(EchangesServeur::Compte::programme());
    connect(m_serveur.get(), &EchangesServeur::termine, this, &EchangesExplorateur::terminer);
    connect(m_serveur.get(), &EchangesServeur::progression, this,
            [this](int, qint64 fait, qint64 total) { Q_EMIT progression(fait, total); });
    const int numero = m_serveur->connecter();
    // The login flag is set before the caller's suite runs, so that suite already sees
    // `connecte()` true on success.
    suivre(numero, [this, suite = std::move(suite)](const Resultat& r) {
        m_connecte = r.reussi;
        if (suite)
            suite(r);
    });
}

void EchangesExplorateur::oublier()
{
    // The worker is kept: only the flag falls, and every later command is refused until
    // `connecter()`.
    m_connecte = false;
}

void EchangesExplorateur::suivre(int numero, Suite suite)
{
    m_suites.insert(numero, std::move(suite));
}

void EchangesExplorateur::refuser(EchangesServeur::Genre genre, Suite suite, const QString& erreur)
{
    // Refusals count down from -1, -2 and so on. `annulerTout` tells them apart from worker
    // commands by their sign.
    const int cle = --m_refus;
    m_suites.insert(cle, std::move(suite));
    // Queued so the failure reaches the suite after the giving call has returned, as a worker's
    // result would.
    QMetaObject::invokeMethod(
        this,
        [this, cle, genre, erreur] {
            const Suite s = m_suites.take(cle);
            Resultat r;
            r.numero = cle;
            r.genre = genre;
            r.erreur = erreur;
            if (s)
                s(r);
        },
        Qt::QueuedConnection);
}

void EchangesExplorateur::terminer(const Resultat& resultat)
{
    // A result whose number was cancelled, or comes from a worker already replaced, finds no suite
    // and is dropped.
    const Suite s = m_suites.take(resultat.numero);
    if (s)
        s(resultat);
}

void EchangesExplorateur::annulerTout()
{
    // A copy of the keys, because the loop removes entries from the hash as it goes.
    const QList<int> cles = m_suites.keys();
    for (int cle : cles) {
        // Failures already on their way keep their place.
        if (cle < 0)
            continue;
        if (m_serveur)
            m_serveur->annuler(cle);
        // The suite moves to a negative number, with the "annulée" error and the Connexion kind
        // whatever the command was. A late result from the worker under the old number then finds
        // nothing.
        refuser(EchangesServeur::Genre::Connexion, m_suites.take(cle), annulee);
    }
}

// `suite` is the enclosing method's parameter. Without a login, the failure is queued and the
// worker is never called; otherwise the worker's number is kept with the suite.
#define EXPLORATEUR_COMMANDE(genre, appel)                                                                            \
    if (!connecte()) {                                                                                                \
        refuser(EchangesServeur::Genre::genre, std::move(suite), pasDeConnexion);                                     \
        return;                                                                                                       \
    }                                                                                                                 \
    suivre(m_serveur->appel, std::move(suite))

void EchangesExplorateur::lister(const QString& dossier, Suite suite)
{
    EXPLORATEUR_COMMANDE(Liste, lister(dossier));
}

void EchangesExplorateur::recevoir(const QString& chemin, const QString& fichierLocal, Suite suite)
{
    EXPLORATEUR_COMMANDE(Reception, recevoir(chemin, fichierLocal));
}

void EchangesExplorateur::envoyer(const QString& fichierLocal, const QString& chemin, Suite suite)
{
    EXPLORATEUR_COMMANDE(Envoi, envoyer(fichierLocal, chemin));
}

void EchangesExplorateur::renommer(const QString& ancien, const QString& nouveau, Suite suite)
{
    EXPLORATEUR_COMMANDE(Renommage, renommer(ancien, nouveau));
}

void EchangesExplorateur::supprimerFichier(const QString& chemin, Suite suite)
{
    EXPLORATEUR_COMMANDE(SuppressionFichier, supprimerFichier(chemin));
}

void EchangesExplorateur::supprimerDossier(const QString& chemin, Suite suite)
{
    EXPLORATEUR_COMMANDE(SuppressionDossier, supprimerDossier(chemin));
}

void EchangesExplorateur::creerDossier(const QString& chemin, Suite suite)
{
    EXPLORATEUR_COMMANDE(CreationDossier, creerDossier(chemin));
}

void EchangesExplorateur::taille(const QString& chemin, Suite suite)
{
    EXPLORATEUR_COMMANDE(Taille, taille(chemin));
}

#undef EXPLORATEUR_COMMANDE
