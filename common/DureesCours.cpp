/*
 * Reads, stores and deletes per-chapter course durations in the settings store through
 * ReglagesRegistre. Typed text goes through convertir first, so only a non-negative, finite,
 * single-precision number written by CalculTiming::nombre is ever stored.
 */
#include "DureesCours.h"
#include "CalculTiming.h"
#include "LocaleSysteme.h"

#include <cmath>

DureesCours::DureesCours(const QString& application, ReglagesRegistre& reglages)
    : m_application(application)
    , m_reglages(reglages)
{
}

std::optional<QString> DureesCours::lire(const QString& ata) const
{
    if (ata.isEmpty())
        return std::nullopt;
    // LitReglage returns the default it is given when the key is missing, so comparing with that
    // default tells a missing key from any stored text.
    const QString absent = QStringLiteral("\x01");
    const QString v = m_reglages.LitReglage(m_application, section(), ata, absent);
    if (v == absent)
        return std::nullopt;
    return v;
}

bool DureesCours::ecrire(const QString& ata, const QString& duree)
{
    const std::optional<QString> texte = convertir(duree);
    if (ata.isEmpty() || !texte)
        return false;
    return m_reglages.EcritReglage(m_application, section(), ata, *texte);
}

bool DureesCours::effacer(const QString& ata)
{
    if (ata.isEmpty())
        return false;
    return m_reglages.EffaceReglages(m_application, QStringLiteral("config"), ata);
}

bool DureesCours::effacerTout()
{
    return m_reglages.EffaceReglages(m_application, QStringLiteral("config"));
}

ReglagesRegistre::Paires DureesCours::liste() const
{
    return m_reglages.ListeReglages(m_application, QStringLiteral("config")).value_or(ReglagesRegistre::Paires{});
}

std::optional<QString> DureesCours::convertir(const QString& duree)
{
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(duree, &ok);
    if (!ok || !std::isfinite(v) || v < 0.0)
        return std::nullopt;
    // A finite double beyond float range, such as 1e300, becomes infinite here and is refused.
    const float f = static_cast<float>(v);
    if (!std::isfinite(f))
        return std::nullopt;
    // A typed "-0" passes the negative test as -0.0 and equals 0.0f, so it is stored as plain
    // zero.
    return CalculTiming::nombre(f == 0.0f ? 0.0f : f);
}
