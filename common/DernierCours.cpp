/*
 * Reads and writes the player's last-course record through the current settings store, every key
 * under one section; each writer returns true only when every key it wrote was stored.
 */
#include "DernierCours.h"
#include "LocaleSysteme.h"
#include "ReglagesRegistre.h"

namespace {
const QString section = QStringLiteral("DernOuv");
}

namespace DernierCours {

QString chemin(const QString& application)
{
    return ReglagesRegistre::courant().LitReglage(application, section, QStringLiteral("DernChem"));
}

QString date(const QString& application)
{
    return ReglagesRegistre::courant().LitReglage(application, section, QStringLiteral("DernDate"),
                                                  QStringLiteral("1/1/99"));
}

bool retenirChemin(const QString& fichierSQD, const QString& application)
{
    return ReglagesRegistre::courant().EcritReglage(application, section, QStringLiteral("DernChem"), fichierSQD);
}

bool retenir(const QString& fichierSQD, const QDate& jour, const QString& application)
{
    // The date is written first and its result kept, so the path is still written even when the
    // date write fails.
    const bool d = ReglagesRegistre::courant().EcritReglage(application, section, QStringLiteral("DernDate"),
                                                            LocaleSysteme::dateCourte(jour));
    return retenirChemin(fichierSQD, application) && d;
}

bool remettre(const QString& fichierSQD, const QDate& jour, const QString& application)
{
    // The path is written first and its result kept, so the date write runs whatever it returned;
    // this is the reverse of retenir's order.
    const bool c = retenirChemin(fichierSQD, application);
    return ReglagesRegistre::courant().EcritReglage(application, section, QStringLiteral("Derndate"),
                                                    LocaleSysteme::dateCourte(jour))
        && c;
}

}
