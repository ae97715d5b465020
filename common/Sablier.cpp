#include "Sablier.h"

#include <QGuiApplication>
#include <algorithm>
#include <vector>

namespace {
// The living ones, oldest first: one entry of the application's pointer
// stack stands for all of them, showing the newest one's pointer.
std::vector<const Sablier*>& vivants()
{
    static std::vector<const Sablier*> liste;
    return liste;
}
}

Sablier::Sablier(const QCursor& pointeur)
    : m_pointeur(pointeur)
{
    std::vector<const Sablier*>& v = vivants();
    if (v.empty())
        QGuiApplication::setOverrideCursor(m_pointeur);
    else
        QGuiApplication::changeOverrideCursor(m_pointeur);
    v.push_back(this);
}

void Sablier::liberer()
{
    if (!m_actif)
        return;
    m_actif = false;
    std::vector<const Sablier*>& v = vivants();
    const bool plusRecent = !v.empty() && v.back() == this;
    std::erase(v, this);
    if (v.empty())
        QGuiApplication::restoreOverrideCursor();
    else if (plusRecent)
        QGuiApplication::changeOverrideCursor(v.back()->m_pointeur);
}

void Sablier::changer(const QCursor& pointeur)
{
    m_pointeur = pointeur;
    if (m_actif && vivants().back() == this)
        QGuiApplication::changeOverrideCursor(m_pointeur);
}
