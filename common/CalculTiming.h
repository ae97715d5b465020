#pragma once
#include "EtatTiming.h"

#include <QString>
#include <optional>

// The arithmetic and the texts of the timing follow-up, shared by the
// follow-up dialog, the player's timing indicator and the console's gauge.
// Times of day are fractions of a day (hours / 24, minutes / 1440); no
// function divides by zero.
namespace CalculTiming {
// The current time of day, whole seconds, as a fraction of a day.
double maintenant();

// Hours of one half-day option ("1/2 jour" ... "4 jours", index 1 to 8).
constexpr int heuresDemiJournee = 3;
constexpr int nombreDemiJournees = 9;

// Entries after the current one (Etap from 0); never below 0.
int vuesRestantes(int vues, int etap);

// Views that fit the minutes left to the estimated end: m / TPV, with
// m = (EF - now) x 1440 minutes in single precision; 0 when TPV is 0 or the
// quotient is not a finite number. Negative once the end has passed.
double vuesTenant(const EtatTiming& etat, double maintenant);

// The score of the progress: 100 when the views left fit the time left to
// the estimated end exactly, above when there is time to spare, below when
// time is short: s = (views that fit - views left) + 100, views left being
// vues - (etap + 1) as given.
double score(const EtatTiming& etat, double maintenant, int vues, int etap);

enum class Couleur { Vert, Bleu, Rouge };
// Green from 95 to 105, blue above, red below.
Couleur couleur(double score);

// The chapter number of an ATA code: the leading number, blanks skipped; a
// code that does not start with one counts as 0 ("21A" and "21B" are 21).
double chapitre(const QString& ata);
// The course shown is still the followed chapter.
bool memeChapitre(const QString& ataAffiche, const QString& ataSuivi);
// The estimated end has come: the follow-up stops.
bool finAtteinte(const EtatTiming& etat, double maintenant);

// How a duration d (hours) splits into half days and extra hours. Below 3
// hours: no option (the option stays as it is, the extra hours are the
// duration's own text). In the gap between two bands (5.995): no value,
// nothing changes. Bounds are compared in single precision.
struct Repartition {
    std::optional<int> option; // half-day option, 1 to 8
    float plus = 0.0f;         // extra hours
};
std::optional<Repartition> repartir(float duree);

// A time per view: "12,50 minutes" (two decimals, the locale's separator).
QString tempsParVue(double minutes);
// A time of day "HH:MM" on the 24-hour clock, seconds dropped; the days
// above the first are dropped too.
QString heureMinute(double jours);
// A typed time of day ("17:30", "17:30:15", "9h30"); no value when the
// text is not a time.
std::optional<double> lireHeure(const QString& texte);
// A number as the dialog's boxes show it, single precision: "1,5", "12".
QString nombre(float valeur);
}
