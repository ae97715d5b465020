#include "LienConsole.h"
#include "CarteLecteurs.h"
#include "EchecTelecommande.h"
#include "EcrivainFond.h"
#include "RapportLien.h"
#include "TravauxOrphelins.h"

#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

// Used on the writer's thread only, by one piece of work at a time.
class LienConsole::Cible {
public:
    Cible(const QString& chemin, const CarteLecteurs& carte)
        : m_chemin(chemin)
        , m_carte(carte)
        , m_passage(FichierTelecommande::Passage::appel())
    {
    }
    const QString& natif()
    {
        if (!m_trouve) {
            m_natif = FichierTelecommande::natif(m_chemin, m_carte, m_passage);
            m_trouve = true;
        }
        return m_natif;
    }

private:
    QString m_chemin;
    CarteLecteurs m_carte;
    std::function<void(const QString&)> m_passage;
    QString m_natif;
    bool m_trouve = false;
};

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
    m_cible = std::make_shared<Cible>(chemin, CarteLecteurs::courante());
}

QString LienConsole::cle() const
{
    return QStringLiteral("telecommande:") + m_chemin;
}

void LienConsole::tester()
{
    const auto cible = m_cible;
    const auto actif = m_actif;
    const auto rapport = m_rapport;
    // Without a file named there is no link, and nothing to tell.
    const bool nomme = !m_chemin.trimmed().isEmpty();
    // Not a replacement that a later position may drop: the test always runs.
    m_ecrivain.executer([cible, actif, rapport, nomme] {
        const QString natif = cible ? cible->natif() : QString();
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
    const auto cible = m_cible;
    const auto actif = m_actif;
    const auto rapport = m_rapport;
    m_ecrivain.remplacer(cle(), [cible, actif, rapport, position] {
        // A test that failed meanwhile turned the link off.
        if (!actif->load())
            return;
        const QString& natif = cible->natif();
        // A failed write leaves the course going on; the console is told why.
        QString raison;
        const bool ecrit = FichierTelecommande::ecrireNatif(natif, position, &raison);
        rapport->signaler(ecrit ? QString() : EchecTelecommande::pourLecteur(natif, raison));
    });
}

void LienConsole::effacer()
{
    const auto cible = m_cible;
    m_ecrivain.remplacer(cle(), [cible] {
        if (cible)
            FichierTelecommande::effacerNatif(cible->natif());
    });
}

bool LienConsole::attendre(int ms)
{
    return m_ecrivain.attendre(ms);
}

void LienConsole::finirDerriere(int ms, std::function<void()> derniere)
{
    if (derniere)
        m_ecrivain.executer(std::move(derniere));
    // The writer's own end, as the application goes, keeps to the same bound.
    m_ecrivain.bornerFin(ms);
    if (m_ecrivain.attendre(0))
        return;
    EcrivainFond* ecrivain = &m_ecrivain;
    TravauxOrphelins::adopter(QtConcurrent::run([ecrivain, ms] { ecrivain->attendre(ms); }));
}
