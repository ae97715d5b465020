#include "JoueurSons.h"
#include "ModuleMedias.h"

namespace {
// The program's player: the media module's, asked for at the first sound.
class JoueurSonsModule : public JoueurSons {
public:
    void jouer(const QString& cheminNatif) override
    {
        if (cheminNatif.isEmpty())
            return;
        // After a failure, asked again: ModuleMedias answers from its memory.
        if (!m_reel) {
            using Fabrique = JoueurSons* (*)();
            if (const auto f = reinterpret_cast<Fabrique>(ModuleMedias::fonction(ModuleMedias::nomJoueurSons)))
                m_reel = f();
        }
        if (m_reel)
            m_reel->jouer(cheminNatif);
    }

private:
    JoueurSons* m_reel = nullptr;
};

JoueurSons*& installe()
{
    static JoueurSons* j = nullptr;
    return j;
}
}

JoueurSons& JoueurSons::courant()
{
    static JoueurSonsModule reel;
    return installe() ? *installe() : reel;
}

void JoueurSons::installer(JoueurSons* joueur)
{
    installe() = joueur;
}
