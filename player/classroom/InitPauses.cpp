#include "InitPauses.h"
#include "DossierProgramme.h"
#include "LocaleSysteme.h"
#include "Pauses.h"
#include "ReglagesRegistre.h"

void InitPauses(Pauses& pauses)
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
    const Pauses::Heures h; // the defaults
    pauses.definirHeures(h);
    r.EcritReglage(app, section, QStringLiteral("Matin"), LocaleSysteme::nombre(h.matin));
    r.EcritReglage(app, section, QStringLiteral("Dejeuner"), LocaleSysteme::nombre(h.dejeuner));
    r.EcritReglage(app, section, QStringLiteral("Soir"), LocaleSysteme::nombre(h.soir));
    r.EcritReglage(app, section, QStringLiteral("depart"), LocaleSysteme::nombre(h.depart));
    pauses.marquerPassees();
}
