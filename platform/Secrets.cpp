/*
 * Keeps each password either in the desktop keyring, when Trousseau::courant() is available, or in
 * clear in the settings store. enClair is the shared lookup of the clear value. lit prefers a
 * non-empty clear value and moves it into the keyring. ecrit tries the keyring before the store,
 * and efface clears both places.
 */
#include "Secrets.h"

#include "ReglagesRegistre.h"
#include "Trousseau.h"

namespace Secrets {

QString service(const QString& application, const QString& section)
{
    // Both parts are case-folded, so "Serveur" and "serveur" name one keyring entry, just as the
    // store treats them as one.
    return QStringLiteral("Tavelinx/%1/%2").arg(application.toCaseFolded(), section.toCaseFolded());
}

QString compte(const QString& cle)
{
    return cle.toCaseFolded();
}

namespace {
// The clear value of the store; no value when the setting is absent.
std::optional<QString> enClair(const QString& application, const QString& section, const QString& cle)
{
    // ListeReglages is used instead of LitReglage so that an absent key (no value) is told apart
    // from a key stored with an empty value.
    const auto paires = ReglagesRegistre::courant().ListeReglages(application, section);
    if (!paires)
        return std::nullopt;
    const QString cherchee = cle.toCaseFolded();
    for (const auto& p : *paires) {
        if (p.first.toCaseFolded() == cherchee)
            return p.second;
    }
    return std::nullopt;
}
}

std::optional<QString> lit(const QString& application, const QString& section, const QString& cle)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    Trousseau& trousseau = Trousseau::courant();
    const std::optional<QString> clair = enClair(application, section, cle);
    if (!trousseau.disponible())
        return clair;
    // The clear copy leaves the store only after the keyring answers Ok, so a failed move never
    // loses the only copy.
    if (clair && !clair->isEmpty()) {
        // Written in clear since the keyring last held it: the newer value.
        if (trousseau.ecrire(service(application, section), compte(cle), *clair) == Trousseau::Reponse::Ok)
            reglages.EffaceReglages(application, section, cle);
        return clair;
    }
    QString motDePasse;
    switch (trousseau.lire(service(application, section), compte(cle), &motDePasse)) {
    case Trousseau::Reponse::Ok:
        return motDePasse;
    case Trousseau::Reponse::Absent:
    case Trousseau::Reponse::Indisponible:
        break;
    }
    // The keyring is absent or unavailable: the clear value is returned as it is, empty or
    // missing.
    return clair;
}

bool ecrit(const QString& application, const QString& section, const QString& cle, const QString& motDePasse)
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    Trousseau& trousseau = Trousseau::courant();
    // An empty password drops any keyring entry and is stored as an empty setting.
    if (motDePasse.isEmpty()) {
        if (trousseau.disponible())
            trousseau.effacer(service(application, section), compte(cle));
        return reglages.EcritReglage(application, section, cle, QString());
    }
    if (trousseau.disponible()
        && trousseau.ecrire(service(application, section), compte(cle), motDePasse) == Trousseau::Reponse::Ok) {
        if (enClair(application, section, cle))
            reglages.EffaceReglages(application, section, cle);
        return true;
    }
    return reglages.EcritReglage(application, section, cle, motDePasse);
}

bool efface(const QString& application, const QString& section, const QString& cle)
{
    bool fait = false;
    Trousseau& trousseau = Trousseau::courant();
    if (trousseau.disponible())
        fait = trousseau.effacer(service(application, section), compte(cle)) == Trousseau::Reponse::Ok;
    // EffaceReglages comes before `|| fait` so it always runs; the result is true when either
    // removal succeeded.
    if (enClair(application, section, cle))
        fait = ReglagesRegistre::courant().EffaceReglages(application, section, cle) || fait;
    return fait;
}

}
