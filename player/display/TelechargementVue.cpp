/*
 * Builds a missing view's address on the course site from the views folder and entry, names the
 * temporary file for the fetched copy, and keeps the fetch time limits process-wide.
 */
#include "TelechargementVue.h"
#include "RemplaceTexte.h"
#include "ServeurVuzaz.h"
#include "TemporairePrive.h"

#include <QUrl>

namespace {
TelechargementVue::Attentes& attentesCourantes()
{
    // One instance for the process, shared by attentes and definirAttentes and built on first use.
    static TelechargementVue::Attentes a;
    return a;
}

QString barres(const QString& texte)
{
    return RemplaceTexte(texte, QStringLiteral("\\"), QStringLiteral("/"));
}

// The names of the view's folders (without the drive) and file.
QStringList noms(const QString& dossierVues, const QString& entree)
{
    // "C:\Cours\Vues" with "A\b.jpg" becomes "Cours\Vues/A\b.jpg", then "Cours/Vues/A/b.jpg", then
    // the names Cours, Vues, A and b.jpg.
    return barres(dossierVues.mid(3) + u'/' + entree).split(u'/');
}

}

namespace TelechargementVue {

QString adresse(const QString& site, const QString& dossierVues, const QString& entree)
{
    return ServeurVuzaz::adresseVue(barres(site), noms(dossierVues, entree));
}

QString requete(const QString& site, const QString& dossierVues, const QString& entree)
{
    return ServeurVuzaz::requeteVue(barres(site), noms(dossierVues, entree));
}

QString fichierTMP()
{
    const QString dossier = TemporairePrive::dossier(QStringLiteral("Vuzaz"));
    // With no private temporary folder, the name is empty.
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/TMP");
}

Attentes attentes()
{
    // Returns a copy, so changes take effect only through definirAttentes.
    return attentesCourantes();
}

void definirAttentes(const Attentes& a)
{
    attentesCourantes() = a;
}

}
