#include "EcrivainFond.h"
#include "FichierTexte.h"

#include <QCoreApplication>

#include <chrono>

EcrivainFond::EcrivainFond()
    : m_fil([this] { boucle(); })
{
}

EcrivainFond::~EcrivainFond()
{
    {
        std::lock_guard l(m_verrou);
        m_fin = true;
    }
    m_reveil.notify_all();
    m_fil.join();
}

EcrivainFond& EcrivainFond::commun()
{
    static EcrivainFond ecrivain;
    // What is still asked is done as the application goes, before the
    // program's statics (Qt's among them), which its work uses, go too.
    static const bool finAvecApplication = [] {
        qAddPostRoutine([] { ecrivain.attendre(); });
        return true;
    }();
    Q_UNUSED(finAvecApplication);
    return ecrivain;
}

void EcrivainFond::ecrire(const QString& natif, const QStringList& lignes,
                          std::function<void(bool ok, const QString& erreur)> fait)
{
    ajouter({natif, [natif, lignes, fait = std::move(fait)] {
                 QString erreur;
                 const bool ok = !natif.isEmpty() && FichierTexte::ecrireLignes(natif, lignes, &erreur);
                 if (fait)
                     fait(ok, erreur);
             }});
}

void EcrivainFond::remplacer(const QString& cle, std::function<void()> action)
{
    ajouter({cle, std::move(action)});
}

void EcrivainFond::executer(std::function<void()> tache)
{
    ajouter({QString(), std::move(tache)});
}

void EcrivainFond::ajouter(Tache tache)
{
    {
        std::lock_guard l(m_verrou);
        if (!tache.cle.isEmpty()) {
            for (auto i = m_file.begin(); i != m_file.end();) {
                if (i->cle == tache.cle)
                    i = m_file.erase(i);
                else
                    ++i;
            }
        }
        m_file.push_back(std::move(tache));
    }
    m_reveil.notify_one();
}

void EcrivainFond::boucle()
{
    std::unique_lock l(m_verrou);
    for (;;) {
        m_reveil.wait(l, [this] { return m_fin || !m_file.empty(); });
        if (m_file.empty()) {
            if (m_fin)
                return;
            continue;
        }
        Tache t = std::move(m_file.front());
        m_file.pop_front();
        m_occupe = true;
        l.unlock();
        if (t.action)
            t.action();
        l.lock();
        m_occupe = false;
        if (m_file.empty())
            m_vide.notify_all();
    }
}

bool EcrivainFond::attendre(int ms)
{
    std::unique_lock l(m_verrou);
    const auto fini = [this] { return m_file.empty() && !m_occupe; };
    if (ms < 0) {
        m_vide.wait(l, fini);
        return true;
    }
    return m_vide.wait_for(l, std::chrono::milliseconds(ms), fini);
}
