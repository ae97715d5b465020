/*
 * Moves through the course's entries. Every move, by kind or by index, goes through vers, which
 * clamps the target to the entries and reports whether it was held back and whether it changes
 * etap; deplacer and allerA then apply it through definirEtap, which emits etapeChangee only when
 * etap really changes. charger reads the file through Deroule and hands the result to
 * definirCours, while cours and retablir save and restore the whole state around a course change.
 */
#include "NavigationCours.h"
#include "EntreeDeroule.h"
#include "Deroule.h"
#include "RemplaceTexte.h"

#include <algorithm>

NavigationCours::NavigationCours(QObject* parent)
    : QObject(parent)
{
}

int NavigationCours::charger(const QString& fichier, bool* illisible)
{
    const Deroule::Lecture lu = Deroule::lire(fichier, MaxEntrees);
    if (illisible)
        *illisible = lu.illisible;
    // An unreadable or empty file returns 0 before definirCours, so the course that was open is
    // left untouched.
    if (lu.illisible || lu.deroule.entrees.isEmpty())
        return 0;
    definirCours(fichier,
                 RemplaceTexte(lu.deroule.chemin, QStringLiteral("vuzaz"), QStringLiteral("Vuzaz")),
                 lu.deroule.entrees);
    return vues();
}

void NavigationCours::definirCours(const QString& fichier, const QString& chemin, const QStringList& entrees)
{
    m_fichier = fichier;
    m_chemin = chemin;
    m_entrees = entrees.mid(0, MaxEntrees);
    // The signal is emitted only when etap was not already 0, so loading a course while at entry 0
    // emits nothing.
    const int avant = m_etap;
    m_etap = 0;
    if (avant != m_etap)
        emit etapeChangee(m_etap);
}

NavigationCours::Cours NavigationCours::cours() const
{
    return {m_fichier, m_chemin, m_entrees, m_etap};
}

void NavigationCours::retablir(const Cours& c)
{
    m_fichier = c.fichier;
    m_chemin = c.chemin;
    m_entrees = c.entrees;
    // definirEtap clamps the restored index to the restored entries, and it signals only when the
    // index differs from the one held before.
    definirEtap(c.etap);
}

void NavigationCours::vider()
{
    m_entrees.clear();
    definirEtap(0);
}

QString NavigationCours::entree(int i) const
{
    return dansCours(i) ? m_entrees.at(i) : QString();
}

void NavigationCours::definirEtap(int etap)
{
    // With no entries, etap is forced to 0. Otherwise a call of 12 on 10 entries gives 9, and a
    // call of -3 gives 0.
    const int borne = vues() > 0 ? std::clamp(etap, 0, vues() - 1) : 0;
    if (borne == m_etap)
        return;
    m_etap = borne;
    emit etapeChangee(m_etap);
}

std::optional<NavigationCours::Arrivee> NavigationCours::vers(int cible) const
{
    if (vues() <= 0)
        return std::nullopt;
    const int borne = std::clamp(cible, 0, vues() - 1);
    // Example: with 10 entries at etap 8, PlusDeux asks for 10 and gets {9, butee true, change
    // true}. At etap 9, Suivante asks for 10 and gets {9, butee true, change false}.
    return Arrivee{borne, borne != cible, borne != m_etap};
}

std::optional<NavigationCours::Arrivee> NavigationCours::arrivee(Mouvement m) const
{
    switch (m) {
    case Mouvement::Suivante: return vers(m_etap + 1);
    case Mouvement::Precedente: return vers(m_etap - 1);
    case Mouvement::PlusDeux: return vers(m_etap + 2);
    case Mouvement::MoinsDeux: return vers(m_etap - 2);
    case Mouvement::Premiere: return vers(0);
    case Mouvement::Derniere: {
        if (vues() <= 0)
            return std::nullopt;
        int derniere = vues() - 1;
        // A closing next-course entry is skipped. If it is the only entry, derniere becomes -1 and
        // there is no arrival.
        if (EntreeDeroule::estRenvoi(entree(derniere), Qt::CaseSensitive))
            --derniere;
        if (derniere < 0)
            return std::nullopt;
        return vers(derniere);
    }
    }
    return std::nullopt;
}

std::optional<NavigationCours::Arrivee> NavigationCours::arriveeA(int index) const
{
    return vers(index);
}

std::optional<NavigationCours::Arrivee> NavigationCours::deplacer(Mouvement m)
{
    const std::optional<Arrivee> a = arrivee(m);
    if (a)
        definirEtap(a->etap);
    return a;
}

std::optional<NavigationCours::Arrivee> NavigationCours::allerA(int index)
{
    const std::optional<Arrivee> a = arriveeA(index);
    if (a)
        definirEtap(a->etap);
    return a;
}

std::optional<NavigationCours::Mouvement> NavigationCours::repetition() const
{
    switch (m_dernierBouton) {
    case Bouton::Avance: return Mouvement::Suivante;
    case Bouton::Recule: return Mouvement::Precedente;
    case Bouton::Aucun: break;
    }
    return std::nullopt;
}

QList<int> NavigationCours::atteignables() const
{
    QList<int> r;
    if (vues() <= 0)
        return r;
    for (Mouvement m : {Mouvement::Suivante, Mouvement::Precedente, Mouvement::PlusDeux, Mouvement::MoinsDeux,
                        Mouvement::Derniere, Mouvement::Premiere}) {
        const std::optional<Arrivee> a = arrivee(m);
        // The order of the move list sets the order of the result. With 3 entries at etap 0 the
        // result is [1, 2]: -1, -2 and Premiere fall on 0, and Derniere repeats 2.
        if (a && a->etap != m_etap && !r.contains(a->etap))
            r.append(a->etap);
    }
    return r;
}
