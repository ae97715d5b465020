/*
 * Tracks chains of view renames so that a view's first lower-case name maps to its latest name.
 */
#include "RenommagesVues.h"

void RenommagesVues::ajouter(const QList<QPair<QString, QString>>& deplacements)
{
    for (const auto& [de, vers] : deplacements) {
        const QString cle = de.toLower();
        // m_origine maps each current name back to its first one, so A1→A2 followed by A2→A3
        // leaves a1 mapped to A3 in m_actuel.
        const QString origine = m_origine.contains(cle) ? m_origine.take(cle) : cle;
        m_actuel.insert(origine, vers);
        m_origine.insert(vers.toLower(), origine);
    }
}

QString RenommagesVues::suivre(const QString& nom) const
{
    const auto i = m_actuel.constFind(nom.toLower());
    // A name never moved, or one whose latest name starts with a dot, comes back as given.
    if (i == m_actuel.cend() || i->startsWith(u'.'))
        return nom;
    return *i;
}
