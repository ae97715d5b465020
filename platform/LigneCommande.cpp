#include "LigneCommande.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "Lanceur.h"

#include <QFileInfo>
#include <QStandardPaths>

QStringList LigneCommande::decouperArguments(const QString& texte)
{
    QStringList arguments;
    QString courant;
    bool dansGuillemets = false;
    bool commence = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c == u'\\') {
            qsizetype n = 0;
            while (i + n < texte.size() && texte[i + n] == u'\\')
                ++n;
            if (i + n < texte.size() && texte[i + n] == u'"') {
                courant += QString(n / 2, u'\\');
                if (n % 2 == 1) {
                    courant += u'"';
                    i += n; // past the escaped quote
                } else {
                    i += n - 1; // the quote itself is read next
                }
            } else {
                courant += QString(n, u'\\');
                i += n - 1;
            }
            commence = true;
        } else if (c == u'"') {
            if (dansGuillemets && i + 1 < texte.size() && texte[i + 1] == u'"') {
                courant += u'"';
                ++i;
            } else {
                dansGuillemets = !dansGuillemets;
            }
            commence = true;
        } else if ((c == u' ' || c == u'\t') && !dansGuillemets) {
            if (commence)
                arguments << courant;
            courant.clear();
            commence = false;
        } else {
            courant += c;
            commence = true;
        }
    }
    if (commence)
        arguments << courant;
    return arguments;
}

LigneCommande LigneCommande::decouper(const QString& ligne, const std::function<bool(const QString&)>& existe)
{
    const QString texte = ligne.trimmed();
    LigneCommande resultat;
    if (texte.isEmpty())
        return resultat;
    if (texte.startsWith(u'"')) {
        const qsizetype fin = texte.indexOf(u'"', 1);
        if (fin < 0) {
            resultat.programme = texte.mid(1);
            return resultat;
        }
        resultat.programme = texte.mid(1, fin - 1);
        resultat.arguments = decouperArguments(texte.mid(fin + 1));
        return resultat;
    }
    // Unquoted: try "C:\Program", then "C:\Program Files\x.exe", and so on.
    qsizetype blanc = texte.indexOf(u' ');
    while (blanc >= 0) {
        const QString candidat = texte.left(blanc);
        for (const QString& essai : {candidat, candidat + QStringLiteral(".exe")}) {
            if (existe(essai)) {
                resultat.programme = essai;
                resultat.arguments = decouperArguments(texte.mid(blanc + 1));
                return resultat;
            }
        }
        blanc = texte.indexOf(u' ', blanc + 1);
    }
    if (existe(texte) || existe(texte + QStringLiteral(".exe"))) {
        resultat.programme = existe(texte) ? texte : texte + QStringLiteral(".exe");
        return resultat;
    }
    blanc = texte.indexOf(u' ');
    resultat.programme = blanc < 0 ? texte : texte.left(blanc);
    if (blanc >= 0)
        resultat.arguments = decouperArguments(texte.mid(blanc + 1));
    return resultat;
}

QString LigneCommande::programmeNatif(const QString& programme)
{
    if (CheminWindows::aUnLecteur(programme) || programme.contains(u'\\') || programme.contains(u'/'))
        return versNatif(programme);
    QString trouve = QStandardPaths::findExecutable(programme);
    if (trouve.isEmpty() && programme.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        trouve = QStandardPaths::findExecutable(programme.chopped(4));
    return trouve;
}

LigneCommande LigneCommande::decouperSurLecteurs(const QString& ligne)
{
    return decouper(ligne, [](const QString& chemin) {
        const QString natif = versNatif(chemin);
        return !natif.isEmpty() && QFileInfo(natif).isFile();
    });
}

bool LigneCommande::demarrer(const QString& programme, const QStringList& arguments, const QString& dossierTravail)
{
    if (programme.isEmpty())
        return false;
    QStringList natifs;
    for (const QString& a : arguments) {
        const QString natif = CheminWindows::aUnLecteur(a) ? versNatif(a) : QString();
        natifs << (natif.isEmpty() ? a : natif);
    }
    return Lanceur::courant().demarrer(programme, natifs, dossierTravail);
}

bool LigneCommande::lancer(const QString& ligne, const QString& dossierTravail)
{
    const LigneCommande lc = decouperSurLecteurs(ligne);
    return demarrer(programmeNatif(lc.programme), lc.arguments, dossierTravail);
}

bool LigneCommande::lancerSurLecteurs(const QString& ligne, const QString& dossierTravail)
{
    const LigneCommande lc = decouperSurLecteurs(ligne);
    QString programme;
    if (CheminWindows::aUnLecteur(lc.programme)) {
        const QFileInfo info(versNatif(lc.programme));
        if (!info.filePath().isEmpty() && info.isFile() && info.isExecutable())
            programme = info.filePath();
    } else if (!lc.programme.contains(u'\\') && !lc.programme.contains(u'/')) {
        programme = programmeNatif(lc.programme);
    }
    return demarrer(programme, lc.arguments, dossierTravail);
}
