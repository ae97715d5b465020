/*
 * Reads and writes course files. The path is turned native and the lines go through FichierTexte.
 * Reading sorts its outcome into flags: each problem also sets defaut and a message, and what was
 * read is still returned. Writing rebuilds the lines with lignes. Two helpers take the ATA code
 * from the last part of a views folder.
 */
#include "Deroule.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "FichierTexte.h"
#include "LocaleSysteme.h"

#include <QFileInfo>

Deroule::Lecture Deroule::lire(const QString& fichier, int maxEntrees)
{
    Lecture resultat;
    const QString natif = versNatif(fichier);
    QString erreur;
    // Line 1, the entries kept and one more that tells a longer course.
    const qsizetype lignesMax = maxEntrees >= 0 ? qsizetype(maxEntrees) + 2 : -1;
    // A path that cannot be made native skips the read and is treated as an unreadable file below.
    const std::optional<QStringList> lignes = natif.isEmpty() ? std::nullopt
                                                              : FichierTexte::lireLignes(natif, &erreur, lignesMax);
    if (!lignes) {
        resultat.illisible = true;
        resultat.defaut = true;
        resultat.erreur = natif.isEmpty() ? QStringLiteral("Lecteur inconnu : %1").arg(fichier) : erreur;
        return resultat;
    }
    if (lignes->isEmpty()) {
        resultat.vide = true;
        resultat.defaut = true;
        resultat.erreur = QStringLiteral("Fichier vide");
        return resultat;
    }
    resultat.deroule.chemin = lignes->first();
    qsizetype fin = lignes->size();
    if (maxEntrees >= 0 && fin > qsizetype(maxEntrees) + 1) {
        fin = qsizetype(maxEntrees) + 1;
        resultat.entreesEnTrop = true;
    }
    resultat.deroule.entrees = lignes->mid(1, fin - 1);

    const QString dossier = versNatif(resultat.deroule.chemin);
    // Only the folder's existence is checked. A missing folder sets defaut, but the path and the
    // entries are still returned.
    if (resultat.deroule.chemin.isEmpty() || dossier.isEmpty() || !QFileInfo(dossier).isDir()) {
        resultat.defaut = true;
        resultat.erreur = QStringLiteral("Dossier des vues introuvable : %1").arg(resultat.deroule.chemin);
    }
    return resultat;
}

QStringList Deroule::lignes(const QString& chemin, const QStringList& entrees)
{
    QStringList sortie{chemin};
    for (const QString& e : entrees) {
        if (e.isEmpty() || e == u" ")
            continue;
        // An entry with ':' as its second character, such as a drive path, keeps its case.
        sortie << (e.size() >= 2 && e[1] == u':' ? e : LocaleSysteme::majuscules(e));
    }
    return sortie;
}

Deroule::Ecriture Deroule::ecrire(const QString& fichier, const QString& chemin, const QStringList& entrees,
                                  QString* erreur)
{
    // This check comes before any path conversion, so an empty list never touches the file.
    if (entrees.isEmpty() || fichier.isEmpty())
        return Ecriture::RienAEcrire;
    const QString natif = versNatif(fichier);
    if (natif.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Lecteur inconnu : %1").arg(fichier);
        return Ecriture::Echec;
    }
    return FichierTexte::ecrireLignes(natif, lignes(chemin, entrees), erreur) ? Ecriture::Ecrit
                                                                               : Ecriture::Echec;
}

QString AtaDuChemin(const QString& chemin)
{
    // Only a backslash counts as a separator. For "C:\VUES\A32" the code is "A32"; a trailing
    // backslash leaves an empty code, and so an empty answer.
    const qsizetype barre = chemin.lastIndexOf(u'\\');
    if (barre < 0)
        return QString();
    const QString code = chemin.mid(barre + 1);
    return code.size() >= 2 && code.size() <= 4 ? code : QString();
}

QString AtaDuVuzaz(const QString& chemin, const QString& fichierSQD)
{
    const QString code = AtaDuChemin(chemin);
    // Example: "AB1234.SQD" gives "AB" when the folder yields no code.
    return code.isEmpty() ? CheminWindows::nom(fichierSQD).left(2) : code;
}
