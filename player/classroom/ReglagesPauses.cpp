/*
 * Reads and writes the four break hours in the "Pauses" section of the settings store, each as
 * decimal text in the system locale. texte and lire convert between an hour and its text. ecrire
 * and relire go through the two helpers below, which fix the application name and section. relire
 * passes each default as text to the store, so a missing key parses back to the default hour.
 */
#include "ReglagesPauses.h"
#include "DossierProgramme.h"
#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"

#include <cmath>
#include <limits>

namespace {
const QString section = QStringLiteral("Pauses");

QString litCle(const char* cle, const QString& defaut = QString())
{
    return ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(), section, QString::fromLatin1(cle),
                                                  defaut);
}

void ecritCle(const char* cle, float heure)
{
    ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), section, QString::fromLatin1(cle),
                                             ReglagesPauses::texte(heure));
}

void relireUne(const char* cle, float defaut, float& heure)
{
    if (const std::optional<float> h = ReglagesPauses::lire(litCle(cle, ReglagesPauses::texte(defaut))))
        heure = *h;
}
}

namespace ReglagesPauses {

QString texte(float heure)
{
    // 'g' with 7 significant digits: 9.5 gives "9,5" and 28/3 gives "9,333333" in a comma locale.
    return LocaleSysteme::locale().toString(static_cast<double>(heure), 'g', 7);
}

std::optional<float> lire(const QString& t)
{
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(t, &ok);
    // A value beyond the float range would become infinite when cast, so it is refused here,
    // before the cast.
    if (!ok || !std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(v);
}

bool valides()
{
    bool toutes = true;
    for (const char* cle : {"Matin", "soir", "depart", "dejeuner"})
        toutes = lire(litCle(cle)).has_value() && toutes;
    return toutes;
}

void ecrire(const Pauses::Heures& h)
{
    ecritCle("Matin", h.matin);
    ecritCle("Dejeuner", h.dejeuner);
    ecritCle("Soir", h.soir);
    ecritCle("depart", h.depart);
}

void relire(Pauses::Heures& h)
{
    // A default-built Heures supplies the fallback hour of each key.
    const Pauses::Heures defauts;
    relireUne("Matin", defauts.matin, h.matin);
    relireUne("Soir", defauts.soir, h.soir);
    relireUne("Dejeuner", defauts.dejeuner, h.dejeuner);
    relireUne("Depart", defauts.depart, h.depart);
}

}
