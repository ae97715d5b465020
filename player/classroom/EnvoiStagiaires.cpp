/*
 * Sends trainee files one at a time through an EchangesServeur worker, keeping at most one upload
 * waiting, and a newer request replaces it. m_numero is non-zero while an upload runs. recolter
 * ends it, starts the waiting one, reports the result and emits libre once idle. finir waits up to
 * a time limit for the work to drain, then conclure tells its callback whether everything went.
 */
#include "EnvoiStagiaires.h"
#include "PUTsurFTP.h"
#include "EchangesServeur.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
// The account of an upload, to tell when the worker must log in elsewhere.
QString cleCompte(const EnvoiStagiaires::Envoi& e)
{
    // Any change of host, user, password or delays changes the key and so builds a new worker.
    return e.hote + u'\n' + e.utilisateur + u'\n' + e.motDePasse + u'\n' + QString::number(e.delais.connexionMs)
        + u'\n' + QString::number(e.delais.silenceMs);
}
}

EnvoiStagiaires::EnvoiStagiaires()
    : m_limite(new QTimer(this))
{
    m_limite->setSingleShot(true);
    // On the time limit, the waiting upload and the callback are dropped, every exchange is
    // cancelled, and the ending reports failure.
    connect(m_limite, &QTimer::timeout, this, [this] {
        // Stopped: no result of it comes later.
        m_attente.reset();
        m_resultat = nullptr;
        if (m_echanges)
            m_echanges->annulerTout();
        m_numero = 0;
        conclure(false);
    });
    // Going idle during finir ends it as a success.
    connect(this, &EnvoiStagiaires::libre, this, [this] {
        if (m_enFin)
            conclure(true);
    });
}

EnvoiStagiaires::~EnvoiStagiaires() = default;

EnvoiStagiaires& EnvoiStagiaires::courant()
{
    // Never destroyed: an upload may still report after the windows went.
    // When the application object goes, an upload still running is stopped
    // and its worker waited for, so that none outlives the program's end.
    static auto* e = [] {
        auto* nouveau = new EnvoiStagiaires;
        qAddPostRoutine([] { courant().arreter(); });
        return nouveau;
    }();
    return *e;
}

void EnvoiStagiaires::arreter()
{
    m_attente.reset();
    m_resultat = nullptr;
    m_numero = 0;
    m_echanges.reset();
}

void EnvoiStagiaires::envoyer(Envoi envoi)
{
    if (m_numero != 0) {
        // During finir the running upload is cancelled, so only the newest one is still sent.
        m_attente = std::move(envoi);
        if (m_enFin)
            ceder();
        return;
    }
    lancer(std::move(envoi));
}

void EnvoiStagiaires::ceder()
{
    m_echanges->annuler(m_numero);
    recolter(false);
}

void EnvoiStagiaires::oublierAttente()
{
    m_attente.reset();
}

void EnvoiStagiaires::lancer(Envoi envoi)
{
    const QString compte = cleCompte(envoi);
    // The worker is reused for the same account. Replacing it destroys the old one and its pending
    // exchanges.
    if (!m_echanges || compte != m_compte) {
        m_echanges = std::make_unique<EchangesServeur>(
            PUTsurFTP::compte(envoi.hote, envoi.utilisateur, envoi.motDePasse, envoi.delais), QStringLiteral("Vuzaz"));
        m_compte = compte;
        QObject::connect(m_echanges.get(), &EchangesServeur::termine, this,
                         [this](const EchangesServeur::Resultat& r) {
                             // Results for cancelled or earlier numbers are ignored.
                             if (r.numero == m_numero)
                                 recolter(r.reussi);
                         });
    }
    m_resultat = std::move(envoi.resultat);
    m_numero = m_echanges->envoyer(envoi.fichier, envoi.nomDistant, envoi.dossier, true);
}

void EnvoiStagiaires::recolter(bool envoye)
{
    m_numero = 0;
    // The callback is taken before lancer, because launching the next upload overwrites
    // m_resultat.
    const auto resultat = std::move(m_resultat);
    m_resultat = nullptr;
    if (m_attente) {
        Envoi suivant = std::move(*m_attente);
        m_attente.reset();
        lancer(std::move(suivant));
    }
    if (resultat)
        resultat(envoye);
    if (!occupe())
        Q_EMIT libre();
}

void EnvoiStagiaires::finir(int ms, std::function<void(bool)> suite)
{
    m_suite = std::move(suite);
    if (m_attente && m_numero != 0)
        ceder();
    if (!occupe()) {
        conclure(true);
        return;
    }
    m_enFin = true;
    m_limite->start(ms);
}

void EnvoiStagiaires::conclure(bool toutEnvoye)
{
    m_limite->stop();
    m_enFin = false;
    // The callback is moved out and cleared before it runs, so it may start a new finir.
    const auto suite = std::move(m_suite);
    m_suite = nullptr;
    if (suite)
        suite(toutEnvoye);
}
