#include "TelechargementVue.h"
#include "RemplaceTexte.h"
#include "TemporairePrive.h"

#include <QUrl>

namespace {
TelechargementVue::Attentes& attentesCourantes()
{
    static TelechargementVue::Attentes a;
    return a;
}

QString suite(const QString& dossierVues, const QString& entree)
{
    return dossierVues.mid(3) + u'/' + entree;
}

}

namespace TelechargementVue {

QString adresse(const QString& site, const QString& dossierVues, const QString& entree)
{
    return RemplaceTexte(site + suite(dossierVues, entree), QStringLiteral("\\"), QStringLiteral("/"));
}

QString requete(const QString& site, const QString& dossierVues, const QString& entree)
{
    const QStringList noms = RemplaceTexte(suite(dossierVues, entree), QStringLiteral("\\"), QStringLiteral("/")).split(u'/');
    QStringList codes;
    for (const QString& n : noms)
        codes << QString::fromLatin1(QUrl::toPercentEncoding(n));
    return RemplaceTexte(site, QStringLiteral("\\"), QStringLiteral("/")) + codes.join(u'/');
}

QString fichierTMP()
{
    const QString dossier = TemporairePrive::dossier(QStringLiteral("Vuzaz"));
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/TMP");
}

Attentes attentes()
{
    return attentesCourantes();
}

void definirAttentes(const Attentes& a)
{
    attentesCourantes() = a;
}

}
