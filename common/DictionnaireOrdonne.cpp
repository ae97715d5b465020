/*
 * Keeps the pairs in a list for their order and a hash from each key to its list position for
 * lookup. Only ajouter and vider change them, and always both together.
 */
#include "DictionnaireOrdonne.h"

#include <QStringList>

bool DictionnaireOrdonne::ajouter(const QString& cle, const QString& element)
{
    if (m_index.contains(cle))
        return false;
    // The position is taken before the append, so it is the new pair's index.
    m_index.insert(cle, m_paires.size());
    m_paires.append({cle, element});
    return true;
}

bool DictionnaireOrdonne::contient(const QString& cle) const
{
    return m_index.contains(cle);
}

QString DictionnaireOrdonne::element(const QString& cle) const
{
    const auto i = m_index.constFind(cle);
    return i == m_index.constEnd() ? QString() : m_paires.at(*i).second;
}

QStringList DictionnaireOrdonne::cles() const
{
    QStringList c;
    c.reserve(m_paires.size());
    for (const auto& p : m_paires)
        c.append(p.first);
    return c;
}
