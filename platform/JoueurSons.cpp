#include "JoueurSons.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {
// One sound effect per file, kept for the program's life, so a second sound
// does not cut the first one short.
class JoueurSonsQt : public JoueurSons {
public:
    void jouer(const QString& cheminNatif) override
    {
        if (cheminNatif.isEmpty() || !QCoreApplication::instance())
            return;
        QPointer<QSoundEffect>& effet = m_effets[cheminNatif];
        if (!effet) {
            effet = new QSoundEffect(QCoreApplication::instance());
            effet->setSource(QUrl::fromLocalFile(cheminNatif));
        }
        effet->play();
    }

private:
    QHash<QString, QPointer<QSoundEffect>> m_effets;
};

JoueurSons*& installe()
{
    static JoueurSons* j = nullptr;
    return j;
}
}

JoueurSons& JoueurSons::courant()
{
    static JoueurSonsQt reel;
    return installe() ? *installe() : reel;
}

void JoueurSons::installer(JoueurSons* joueur)
{
    installe() = joueur;
}
