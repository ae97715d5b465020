/*
 * Carries out the views-folder rename. It finds the existing file by exact name, or else by a
 * case-insensitive match, and gathers the other entries that bear the new name in any case. If
 * there are any, it asks before replacing them. It renames with std::rename and removes the
 * gathered entries only after the rename has succeeded.
 */
#include "RenommageVue.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "LocaleSysteme.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace RenommageVue {

QString nomPropose(const QString& nomFichier)
{
    // Scans back from index 5 (or from the last index) to index 1, so the rightmost dot in
    // positions 2 to 6 wins. For example, "ab.c.txt" gives "AB.C". A dot at index 0 never counts.
    for (qsizetype i = std::min<qsizetype>(5, nomFichier.size() - 1); i >= 1; --i)
        if (nomFichier[i] == u'.')
            return LocaleSysteme::majuscules(nomFichier.left(i));
    return QString();
}

bool nomAcceptable(const QString& nom)
{
    return CheminWindows::nomDansLeDossier(nom);
}

Resultat renommer(const QString& dossierVues, const QString& ancien, const QString& nouveau,
                  const std::function<bool()>& remplacer)
{
    if (nouveau.isEmpty() || ancien.isEmpty())
        return Resultat::Rien;
    const QString nom = LocaleSysteme::majuscules(nouveau);
    if (!nomAcceptable(nom) || !nomAcceptable(ancien))
        return Resultat::Refuse;
    const QString dossier = versNatif(dossierVues);
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return Resultat::Echec;
    const QDir d(dossier);
    QString source;
    QStringList memeNom; // other files that bear the new name in another case
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        // An exact match replaces any case-insensitive match found earlier. Among case-insensitive
        // matches alone, the first one listed is kept.
        if (n == ancien || (source.isEmpty() && n.compare(ancien, Qt::CaseInsensitive) == 0))
            source = n;
    }
    if (source.isEmpty())
        return Resultat::Echec;
    for (const QString& n : d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (n != source && n.compare(nom, Qt::CaseInsensitive) == 0)
            memeNom << n;
    // A folder bearing the new name ends with Echec before the author is asked anything.
    for (const QString& n : memeNom)
        if (QFileInfo(CheminWindows::dansLeDossier(dossier, n)).isDir())
            return Resultat::Echec;
    if (!memeNom.isEmpty() && !remplacer())
        return Resultat::Garde;
    const QByteArray de = QFile::encodeName(CheminWindows::dansLeDossier(dossier, source));
    const QByteArray vers = QFile::encodeName(CheminWindows::dansLeDossier(dossier, nom));
    if (std::rename(de.constData(), vers.constData()) != 0)
        return Resultat::Echec;
    for (const QString& n : memeNom)
        if (n != nom)
            QFile::remove(CheminWindows::dansLeDossier(dossier, n));
    return Resultat::Renomme;
}

}
