#include "LienConsole.h"
#include "EchecTelecommande.h"
#include "EcrivainFond.h"
#include "RapportLien.h"
#include "TravauxOrphelins.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

LienConsole::LienConsole()
    : LienConsole(EcrivainFond::commun())
{
}

LienConsole::LienConsole(EcrivainFond& ecrivain)
    : m_ecrivain(ecrivain)
    , m_rapport(new RapportLien, [](RapportLien* r) {
        // The last holder may be work ending on the writer's thread.
        if (QThread::currentThread() == r->thread())
            delete r;
        else
            r->deleteLater();
    })
{
}

LienConsole::~LienConsole() = default;

void LienConsole::definirChemin(const QString& chemin)
{
    m_chemin = chemin;
    m_natif = FichierTelecommande::natif(chemin);
}

QString LienConsole::cle() const
{
    return QStringLiteral("telecommande:") + m_natif;
}

void LienConsole::tester()
{
    const QString natif = m_natif;
    const auto actif = m_actif;
    const auto rapport = m_rapport;
    // Without a file named there is no link, and nothing to tell.
    const bool nomme = !m_chemin.trimmed().isEmpty();
    // Not a replacement that a later position may drop: the test always runs.
    m_ecrivain.executer([natif, actif, rapport, nomme] {
        QString raison;
        const bool reussi = FichierTelecommande::testerLienNatif(natif, &raison);
        if (!reussi)
            actif->store(false);
        if (nomme)
            rapport->signaler(reussi ? QString() : EchecTelecommande::pourLecteur(natif, raison));
    });
}

void LienConsole::ecrire(const FichierTelecommande::Position& position)
{
    if (m_chemin.isEmpty() || !actif())
        return;
    const QString natif = m_natif;
    const auto actif = m_actif;
    const auto rapport = m_rapport;
    m_ecrivain.remplacer(cle(), [natif, actif, rapport, position] {
        // A test that failed meanwhile turned the link off.
        if (!actif->load())
            return;
        // A failed write leaves the course going on; the console is told why.
        QString raison;
        const bool ecrit = FichierTelecommande::ecrireNatif(natif, position, &raison);
        rapport->signaler(ecrit ? QString() : EchecTelecommande::pourLecteur(natif, raison));
    });
}

void LienConsole::effacer()
{
    const QString natif = m_natif;
    m_ecrivain.remplacer(cle(), [natif] { FichierTelecommande::effacerNatif(natif); });
}

bool LienConsole::attendre(int ms)
{
    return m_ecrivain.attendre(ms);
}

void LienConsole::finirDerriere(int ms)
{
    // The writer's own end, as the application goes, keeps to the same bound.
    m_ecrivain.bornerFin(ms);
    if (m_ecrivain.attendre(0))
        return;
    EcrivainFond* ecrivain = &m_ecrivain;
    TravauxOrphelins::adopter(QtConcurrent::run([ecrivain, ms] { ecrivain->attendre(ms); }));
}
