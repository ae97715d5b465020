/*
 * Keeps the four break hours and their done flags. due() checks them against the injected clock,
 * latest break first. marquerPassees overwrites every flag, whereas ajouterPassees only sets
 * flags.
 */
#include "Pauses.h"
#include "Horloge.h"

#include <utility>

Pauses::Pauses()
    : Pauses(&::Horloge::maintenant)
{
}

Pauses::Pauses(Horloge horloge)
    : m_horloge(std::move(horloge))
{
}

float Pauses::heure(Moment moment) const
{
    switch (moment) {
    case Matin: return m_heures.matin;
    case Dejeuner: return m_heures.dejeuner;
    case Soir: return m_heures.soir;
    case Depart: return m_heures.depart;
    }
    return 0.0f;
}

bool Pauses::heurePassee(float heure, const QDateTime& maintenant)
{
    const int secondes = maintenant.time().msecsSinceStartOfDay() / 1000;
    // The comparison is strict. At 09:30:00 the day fraction equals 9.5/24, so the morning break
    // becomes past only from 09:30:01.
    return static_cast<float>(secondes) / 86400.0f > heure / 24.0f;
}

bool Pauses::passee(Moment moment) const
{
    return heurePassee(heure(moment), m_horloge());
}

void Pauses::marquerPassees()
{
    for (Moment m : {Matin, Dejeuner, Soir, Depart})
        m_faites[m] = passee(m);
}

void Pauses::marquerToutes()
{
    for (bool& faite : m_faites)
        faite = true;
}

bool Pauses::toutesFaites() const
{
    return m_faites[Matin] && m_faites[Dejeuner] && m_faites[Soir] && m_faites[Depart];
}

void Pauses::ajouterPassees()
{
    for (Moment m : {Matin, Dejeuner, Soir, Depart})
        m_faites[m] = m_faites[m] || passee(m);
}

QString Pauses::due() const
{
    static const std::pair<Moment, const char*> ordre[] = {
        {Depart, "PD"}, {Soir, "PA"}, {Dejeuner, "PB"}, {Matin, "PM"}};
    for (const auto& [moment, code] : ordre) {
        if (!m_faites[moment] && passee(moment))
            return QString::fromLatin1(code);
    }
    return QString();
}
