#include "ListeTiming.h"
#include "DureesCours.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"

#include <QFileInfo>

namespace ListeTiming {

QString separateur()
{
    return QStringLiteral(" ... ");
}

QString ligne(const QString& code, const QString& duree)
{
    return code + separateur() + duree;
}

std::optional<Ligne> decouper(const QString& l)
{
    const qsizetype i = l.indexOf(separateur());
    if (i < 0)
        return std::nullopt;
    return Ligne{l.left(i), l.mid(i + separateur().size())};
}

namespace {
bool texteLisible(const QString& texte)
{
    for (const QChar c : texte)
        if (c != u'\t' && (c.category() == QChar::Other_Control || c.isNonCharacter()))
            return false;
    return true;
}

bool ligneValide(const QString& l)
{
    if (l.trimmed().isEmpty())
        return true;
    const std::optional<Ligne> d = decouper(l);
    return d && !d->code.trimmed().isEmpty() && DureesCours::convertir(d->duree).has_value();
}
}

std::optional<Contenu> lire(const QString& cheminNatif)
{
    const QFileInfo info(cheminNatif);
    if (cheminNatif.isEmpty() || !info.isFile() || info.size() == 0 || info.size() > octetsMax)
        return std::nullopt;
    const std::optional<QStringList> lignes = FichierTexte::lireLignes(cheminNatif);
    if (!lignes || lignes->isEmpty() || lignes->size() > lignesMax + 1)
        return std::nullopt;
    for (const QString& l : *lignes)
        if (!texteLisible(l))
            return std::nullopt;
    Contenu c;
    c.titre = lignes->first();
    c.lignes = lignes->mid(1);
    for (const QString& l : c.lignes)
        if (!ligneValide(l))
            return std::nullopt;
    return c;
}

QStringList lignesFichier(const QString& titre, const QStringList& lignes)
{
    QStringList sortie{titre};
    for (const QString& l : lignes)
        if (!l.isEmpty() && l != QStringLiteral(" "))
            sortie << LocaleSysteme::majuscules(l);
    return sortie;
}

}
