/*
 * Derives a new course's two paths from the course-file folder, the player's name, the ATA code
 * and the title, then checks the answers, tests for an existing file, makes the views folder and
 * writes the one-line course file. The paths are kept in Windows form and pass through versNatif
 * only when the disk is touched. An empty native path counts as a file that is absent or cannot be
 * written.
 */
#include "NouveauCours.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The name searched for when the player's name is blank or not found in the folder.
const QString nomProduit = QStringLiteral("Tavelinx");
}

NouveauCours::NouveauCours(const QString& dossierCours, const QString& appNom, const QString& ata,
                           const QString& titre)
    : m_ata(ata)
    , m_titre(titre)
    , m_dossierVues(CheminWindows::joindre(racineProduit(dossierCours, appNom), ata))
{
    // With no course-file folder m_fichier stays empty: fichierExiste then returns false and
    // ecrireFichier fails with its message.
    if (!dossierCours.isEmpty())
        m_fichier = CheminWindows::joindre(dossierCours, ata + u' ' + titre + QStringLiteral(".SQD"));
}

QString NouveauCours::racineProduit(const QString& dossierCours, const QString& appNom)
{
    // A blank or all-space appNom falls back to the product name; otherwise it is trimmed before
    // the search.
    const QString nom = appNom.trimmed().isEmpty() ? nomProduit : appNom.trimmed();
    // The drive ("C:\") holds no name of the product.
    for (const QString& cherche : {nom, nomProduit}) {
        // The search starts at index 3, past "C:\". For "D:\Copie de Tavelinx\Cours" the name is
        // found at 12, and left(12 + 8) gives "D:\Copie de Tavelinx".
        const qsizetype i = dossierCours.indexOf(cherche, 3, Qt::CaseInsensitive);
        if (i >= 0)
            return dossierCours.left(i + cherche.size());
    }
    // Neither name is found: the root goes on drive C with the chosen name.
    return QStringLiteral("C:\\") + nom;
}

bool NouveauCours::nomAcceptable(const QString& nom)
{
    // Backslash, slash or NUL anywhere in the name is refused.
    static const QRegularExpression interdit(QStringLiteral("[\\\\/\\x{0}]"));
    return nom != u".." && nom != u"." && !nom.contains(interdit);
}

bool NouveauCours::nomsAcceptables() const
{
    // The ATA code must be non-empty and acceptable. An empty title is allowed because it is not
    // checked.
    return !m_ata.isEmpty() && nomAcceptable(m_ata) && (m_titre.isEmpty() || nomAcceptable(m_titre));
}

bool NouveauCours::fichierExiste() const
{
    if (m_fichier.isEmpty())
        return false;
    const QString natif = versNatif(m_fichier);
    return !natif.isEmpty() && QFileInfo::exists(natif);
}

bool NouveauCours::creerDossierVues() const
{
    const QString natif = versNatif(m_dossierVues);
    // mkpath creates every missing parent as well, and it also returns true when the folder is
    // already there.
    return !natif.isEmpty() && QDir().mkpath(natif);
}

bool NouveauCours::ecrireFichier(QString* erreur) const
{
    // The same empty test covers both a missing course-file folder and a path that cannot be made
    // native.
    const QString natif = m_fichier.isEmpty() ? QString() : versNatif(m_fichier);
    if (natif.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Dossier des cours introuvable : %1").arg(m_fichier);
        return false;
    }
    return FichierTexte::ecrireLignes(natif, {m_dossierVues}, erreur);
}
