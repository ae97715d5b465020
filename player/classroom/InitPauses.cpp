#include "InitPauses.h"
#include "DossierProgramme.h"
#include "Horloge.h"
#include "LocaleSysteme.h"
#include "MonLatte.h"
#include "ReglagesRegistre.h"

bool HeurePassee(float heure)
{
    const int secondes = Horloge::maintenant().time().msecsSinceStartOfDay() / 1000;
    return static_cast<float>(secondes) / 86400.0f > heure / 24.0f;
}

void InitPauses(MonLatte& m)
{
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    const QString section = QStringLiteral("Pauses");
    bool nombres = true;
    for (const char* cle : {"Matin", "soir", "depart", "dejeuner"}) {
        bool ok = false;
        LocaleSysteme::lireNombre(r.LitReglage(app, section, QString::fromLatin1(cle)), &ok);
        nombres = nombres && ok;
    }
    if (nombres)
        return;
    r.EffaceReglages(app, section);
    m.Matin = 9.5f;
    m.Dejeuner = 11.25f;
    m.Soir = 14.5f;
    m.Depart = 16.25f;
    r.EcritReglage(app, section, QStringLiteral("Matin"), LocaleSysteme::nombre(m.Matin));
    r.EcritReglage(app, section, QStringLiteral("Dejeuner"), LocaleSysteme::nombre(m.Dejeuner));
    r.EcritReglage(app, section, QStringLiteral("Soir"), LocaleSysteme::nombre(m.Soir));
    r.EcritReglage(app, section, QStringLiteral("depart"), LocaleSysteme::nombre(m.Depart));
    m.PauseM = HeurePassee(m.Matin);
    m.PauseDej = HeurePassee(m.Dejeuner);
    m.PauseA = HeurePassee(m.Soir);
    m.PauseDep = HeurePassee(m.Depart);
}
