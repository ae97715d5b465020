#include "EnvoiStagiaires.h"
#include "PUTsurFTP.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace {
// How long a stopped upload may take to let go of its connection.
constexpr int liberationMs = 3000;
constexpr int pasAttenteMs = 20;
}

EnvoiStagiaires& EnvoiStagiaires::courant()
{
    // Never destroyed: an upload may still report after the windows went.
    // When the application object goes, an upload still running is stopped
    // and its thread waited for, so that none outlives the program's end.
    static auto* e = [] {
        auto* nouveau = new EnvoiStagiaires;
        qAddPostRoutine([] {
            EnvoiStagiaires& c = courant();
            c.m_attente.reset();
            c.m_resultat = nullptr;
            if (c.m_fil) {
                c.m_etat->arret = true;
                c.m_fil->wait(liberationMs);
            }
        });
        return nouveau;
    }();
    return *e;
}

void EnvoiStagiaires::envoyer(Envoi envoi)
{
    recolter();
    if (m_fil) {
        m_attente = std::move(envoi);
        return;
    }
    lancer(std::move(envoi));
}

void EnvoiStagiaires::oublierAttente()
{
    m_attente.reset();
}

void EnvoiStagiaires::lancer(Envoi envoi)
{
    // The library is readied here, on the main thread, before any upload
    // thread can start.
    ConnexionFTP::initialiserBibliotheque();
    m_etat = std::make_shared<Etat>();
    m_resultat = std::move(envoi.resultat);
    envoi.resultat = nullptr;
    m_fil = QThread::create([etat = m_etat, e = std::move(envoi)] {
        etat->envoye = PUTsurFTP::PutFtpFileNatif(e.hote, e.utilisateur, e.motDePasse, e.dossier, e.nomDistant,
                                                  e.fichier, e.delais, &etat->arret);
    });
    connect(m_fil, &QThread::finished, this, &EnvoiStagiaires::recolter);
    m_fil->start();
}

void EnvoiStagiaires::recolter()
{
    if (!m_fil || !m_fil->isFinished())
        return;
    m_fil->wait();
    delete m_fil;
    m_fil = nullptr;
    const bool envoye = m_etat->envoye;
    m_etat.reset();
    const auto resultat = std::move(m_resultat);
    m_resultat = nullptr;
    if (m_attente) {
        Envoi suivant = std::move(*m_attente);
        m_attente.reset();
        lancer(std::move(suivant));
    }
    if (resultat)
        resultat(envoye);
}

bool EnvoiStagiaires::terminer(int ms)
{
    const QDeadlineTimer fin(ms);
    while (true) {
        recolter();
        if (!m_fil)
            return true;
        if (fin.hasExpired())
            break;
        if (m_attente)
            m_etat->arret = true;
        m_fil->wait(pasAttenteMs);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    m_attente.reset();
    m_etat->arret = true;
    m_fil->wait(liberationMs);
    recolter();
    return false;
}
