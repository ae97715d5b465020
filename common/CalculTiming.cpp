/*
 * Times of day are carried as fractions of a day, which maintenant and lireHeure produce and
 * heureMinute turns back into text. vuesTenant divides the minutes left before EF by TPV, score
 * sets that against the views left, and couleur bands the result.
 */
#include "CalculTiming.h"
#include "Horloge.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace CalculTiming {

double maintenant()
{
    const QTime t = Horloge::maintenant().time();
    return (t.hour() * 3600 + t.minute() * 60 + t.second()) / 86400.0;
}

int vuesRestantes(int vues, int etap)
{
    return std::max(0, vues - (etap + 1));
}

double vuesTenant(const EtatTiming& etat, double maintenant)
{
    // The minutes are rounded to single precision before the division. With EF 0.75 (18:00) and
    // now 0.5 (12:00), 360 minutes are left; with TPV 12, 30 views fit.
    const float m = static_cast<float>((etat.EF - maintenant) * 1440.0);
    if (etat.TPV == 0.0)
        return 0.0;
    const double p = double(m) / etat.TPV;
    return std::isfinite(p) ? p : 0.0;
}

double score(const EtatTiming& etat, double maintenant, int vues, int etap)
{
    // Views left are not clamped here. With 10 views at Etap 3, r is 6, so 30 views that fit give
    // 124, which couleur shows blue.
    const double r = double(vues) - (double(etap) + 1.0);
    return (vuesTenant(etat, maintenant) - r) + 100.0;
}

Couleur couleur(double s)
{
    if (s > 105.0)
        return Couleur::Bleu;
    if (s < 95.0)
        return Couleur::Rouge;
    return Couleur::Vert;
}

double chapitre(const QString& ata)
{
    return NombreFichier::enTete(ata);
}

bool memeChapitre(const QString& ataAffiche, const QString& ataSuivi)
{
    return chapitre(ataAffiche) == chapitre(ataSuivi);
}

bool finAtteinte(const EtatTiming& etat, double maintenant)
{
    return etat.EF <= maintenant;
}

std::optional<Repartition> repartir(float d)
{
    if (!std::isfinite(d))
        return std::nullopt;
    if (d < 3.0f)
        return Repartition{std::nullopt, d};
    // Band k runs from k x 3 to k x 3 + 2.99 hours, and the last band (k = 8, from 24) has no
    // upper end. For example, 7.5 lands in k = 2 with 1.5 extra hours. 5.995 is above 5.99 and
    // below 6, so the loop breaks with no value.
    for (int k = 1; k < nombreDemiJournees; ++k) {
        const float bas = float(k * heuresDemiJournee);
        const float haut = bas + 2.99f;
        if (d >= bas && (k == nombreDemiJournees - 1 || d <= haut))
            return Repartition{k, d - bas};
        if (d < bas)
            break;
    }
    return std::nullopt;
}

QString tempsParVue(double minutes)
{
    return LocaleSysteme::locale().toString(minutes, 'f', 2) + QStringLiteral(" minutes");
}

QString heureMinute(double jours)
{
    if (!std::isfinite(jours))
        return QStringLiteral("00:00");
    const double fraction = jours - std::floor(jours);
    // The remainder turns a fraction that rounds up to a whole day into 00:00. floor also brings a
    // negative value into the day: -0.25 gives 18:00.
    qint64 secondes = qRound64(fraction * 86400.0) % 86400;
    return QStringLiteral("%1:%2")
        .arg(secondes / 3600, 2, 10, QLatin1Char('0'))
        .arg((secondes / 60) % 60, 2, 10, QLatin1Char('0'));
}

std::optional<double> lireHeure(const QString& texte)
{
    // Hours and minutes may be split by ':', 'h', 'H' or '.', but seconds only by ':'.
    static const QRegularExpression motif(
        QStringLiteral("^\\s*(\\d{1,2})\\s*[:hH.]\\s*(\\d{1,2})(?:\\s*:\\s*(\\d{1,2}))?\\s*$"));
    const QRegularExpressionMatch m = motif.match(texte);
    if (!m.hasMatch())
        return std::nullopt;
    const int h = m.captured(1).toInt(), mn = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    if (h > 23 || mn > 59 || s > 59)
        return std::nullopt;
    return (h * 3600 + mn * 60 + s) / 86400.0;
}

QString nombre(float valeur)
{
    return LocaleSysteme::locale().toString(double(valeur), 'g', 7);
}

}
