#include "NouveauCours.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "FichierTexte.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
const QString nomProduit = QStringLiteral("Tavelinx");
}

NouveauCours::NouveauCours(const QString& dossierCours, const QString& appNom, const QString& ata,
                           const QString& titre)
    : m_ata(ata)
    , m_titre(titre)
    , m_dossierVues(CheminWindows::joindre(racineProduit(dossierCours, appNom), ata))
{
    if (!dossierCours.isEmpty())
        m_fichier = CheminWindows::joindre(dossierCours, ata + u' ' + titre + QStringLiteral(".SQD"));
}

QString NouveauCours::racineProduit(const QString& dossierCours, const QString& appNom)
{
    static const QRegularExpression separateur(QStringLiteral("[\\\\/]"));
    const QStringList composants = dossierCours.split(separateur);
    // The drive ("C:") is no folder of the product.
    for (qsizetype i = 1; i < composants.size(); ++i)
        if (composants[i].compare(nomProduit, Qt::CaseInsensitive) == 0)
            return composants.mid(0, i + 1).join(u'\\');
    return QStringLiteral("C:\\") + (appNom.trimmed().isEmpty() ? nomProduit : appNom.trimmed());
}

bool NouveauCours::nomsAcceptables() const
{
    return CheminWindows::nomDansLeDossier(m_ata) && (m_titre.isEmpty() || CheminWindows::nomDansLeDossier(m_titre));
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
    return !natif.isEmpty() && QDir().mkpath(natif);
}

bool NouveauCours::ecrireFichier(QString* erreur) const
{
    const QString natif = m_fichier.isEmpty() ? QString() : versNatif(m_fichier);
    if (natif.isEmpty()) {
        if (erreur)
            *erreur = QStringLiteral("Dossier des cours introuvable : %1").arg(m_fichier);
        return false;
    }
    return FichierTexte::ecrireLignes(natif, {m_dossierVues}, erreur);
}
