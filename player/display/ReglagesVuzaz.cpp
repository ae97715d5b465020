/*
 * Reads the player's start-up settings under the application name and converts each text by its
 * own rule. Break hours go through ReglagesPauses with a float fallback, flags through booleen or
 * option, and strip positions through position. Host, site and user defaults come from
 * ServeurVuzaz; the password comes from Secrets, with ServeurVuzaz's default when none is stored.
 */
#include "ReglagesVuzaz.h"
#include "DossierProgramme.h"
#include "LocaleSysteme.h"
#include "NombreFichier.h"
#include "ReglagesPauses.h"
#include "ReglagesRegistre.h"
#include "Secrets.h"
#include "ServeurVuzaz.h"

#include <algorithm>
#include <cmath>

namespace {
float heure(const QString& texte, float parDefaut)
{
    // A text ReglagesPauses cannot read gives the float default, so a bad stored hour never leaves
    // the field unset.
    return ReglagesPauses::lire(texte).value_or(parDefaut);
}
}

QString ReglagesVuzaz::hoteParDefaut()
{
    return ServeurVuzaz::hoteParDefaut(DossierProgramme::nomApplication());
}

QString ReglagesVuzaz::siteParDefaut()
{
    const QString app = DossierProgramme::nomApplication();
    // The site default is built from the host default, so both follow the same application name.
    return ServeurVuzaz::siteParDefaut(app, ServeurVuzaz::hoteParDefaut(app));
}

bool ReglagesVuzaz::booleen(const QString& texte)
{
    // Trimmed first: " vrai " and " 2 " are true, "0" and "non" false.
    const QString t = texte.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0
        || t.compare(QStringLiteral("Vrai"), Qt::CaseInsensitive) == 0)
        return true;
    bool ok = false;
    const double v = LocaleSysteme::lireNombre(t, &ok);
    return ok && v != 0.0;
}

bool ReglagesVuzaz::option(const QString& texte)
{
    bool ok = false;
    // Not trimmed; "1" is on, "0" or "2" off, and text that is not read as a number is on.
    const double v = LocaleSysteme::lireNombre(texte, &ok);
    return !ok || v == 1.0;
}

int ReglagesVuzaz::position(const QString& texte)
{
    // Rounded halves to even, as a stored position always was; a wide screen
    // gives places past the 16-bit range, which are kept as they are.
    const double v = std::clamp(NombreFichier::enTete(texte), -1.0e9, 1.0e9);
    return static_cast<int>(std::nearbyint(v));
}

void ReglagesVuzaz::lireHeuresPauses(ReglagesVuzaz& g)
{
    const ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    auto lit = [&](const char* cle, const char* defaut) {
        return r.LitReglage(app, QStringLiteral("Pauses"), QString::fromLatin1(cle), QString::fromLatin1(defaut));
    };
    // The second default applies only when the stored text, or the default text, cannot be read as
    // an hour.
    g.matin = heure(lit("Matin", "9,5"), 9.5f);
    g.soir = heure(lit("Soir", "14,5"), 14.5f);
    g.dejeuner = heure(lit("Dejeuner", "11,25"), 11.25f);
    g.depart = heure(lit("Depart", "16,25"), 16.25f);
}

ReglagesVuzaz ReglagesVuzaz::lire(const QSize& ecran, const QSize& bandeau)
{
    const ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString app = DossierProgramme::nomApplication();
    auto lit = [&](const char* section, const char* cle, const QString& defaut = QString()) {
        return r.LitReglage(app, QString::fromLatin1(section), QString::fromLatin1(cle), defaut);
    };
    ReglagesVuzaz g;
    g.teleInst = lit("Chemin", "TeleInst");
    lireHeuresPauses(g);
    g.site = lit("Configuration", "Site", siteParDefaut());
    g.salle = lit("FichierEleve", "Salle", QStringLiteral("DEF"));
    g.serveur = lit("FichierEleve", "SvrAd", hoteParDefaut());
    g.utilisateur = lit("FichierEleve", "SvrID", ServeurVuzaz::identifiantParDefaut(app));
    // A stored secret takes precedence over the password from ServeurVuzaz.
    g.motDePasse = Secrets::lit(app, ServeurVuzaz::sectionEleve, ServeurVuzaz::cleMotDePasse)
                       .value_or(ServeurVuzaz::motDePasseParDefaut(app));
    g.stagiaires = booleen(lit("Positions", "Stagiaires"));
    // With a screen 15360 twips wide, FLeftR defaults to 11580; with a screen 11520 high and a
    // strip 1000 high, FtopR defaults to 10520.
    g.fLeftRed = position(lit("Positions", "FLeftR", QString::number(ecran.width() - 3780)));
    g.fTopRed = position(lit("Positions", "FtopR", QString::number(ecran.height() - bandeau.height())));
    // By default FLeftA sits one strip width plus 150 twips from the right edge.
    g.fLeftAgr = position(lit("Positions", "FLeftA", QString::number(ecran.width() - bandeau.width() - 150)));
    g.fTopAgr = position(lit("Positions", "FtopA", QString::number(ecran.height() - bandeau.height())));
    // The defaults "0", "1" and "0" give off, on and off, the same as the struct's own defaults.
    g.gardeFocus = option(lit("Configuration", "Focus", QStringLiteral("0")));
    g.imageWeb = option(lit("Configuration", "WEB", QStringLiteral("1")));
    g.jouerSons = option(lit("Configuration", "SON", QStringLiteral("0")));
    return g;
}
