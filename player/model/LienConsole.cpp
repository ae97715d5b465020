#include "LienConsole.h"
#include "EcrivainFond.h"

LienConsole::LienConsole()
    : LienConsole(EcrivainFond::commun())
{
}

LienConsole::LienConsole(EcrivainFond& ecrivain)
    : m_ecrivain(ecrivain)
{
}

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
    // Not a replacement that a later position may drop: the test always runs.
    m_ecrivain.executer([natif, actif] {
        if (!FichierTelecommande::testerLienNatif(natif))
            actif->store(false);
    });
}

void LienConsole::ecrire(const FichierTelecommande::Position& position)
{
    if (m_chemin.isEmpty() || !actif())
        return;
    const QString natif = m_natif;
    const auto actif = m_actif;
    m_ecrivain.remplacer(cle(), [natif, actif, position] {
        // A test that failed meanwhile turned the link off.
        if (actif->load())
            FichierTelecommande::ecrireNatif(natif, position); // a failed write is passed over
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
