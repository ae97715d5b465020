/*
 * Creates the three lists and forwards the drive and folder lists' changes, so that the file list
 * and the drive letter follow the folder list. An optional predicate can refuse a change; the
 * refused change is then undone in the lists.
 */
#include "VoletFichiers.h"

VoletFichiers::VoletFichiers(const QString& suffixe, const QString& motif, QObject* parent)
    : QObject(parent)
    , m_lecteurs(new ListeLecteurs)
    , m_dossiers(new ListeDossiers)
    , m_fichiers(new ListeFichiers)
{
    m_lecteurs->setObjectName(QStringLiteral("Drive") + suffixe);
    m_dossiers->setObjectName(QStringLiteral("Dir") + suffixe);
    m_fichiers->setObjectName(QStringLiteral("File") + suffixe);
    m_fichiers->setMotif(motif);
    connect(m_lecteurs, &ListeLecteurs::lecteurChange, this, &VoletFichiers::changeLecteur);
    connect(m_dossiers, &ListeDossiers::cheminChange, this, &VoletFichiers::changeDossier);
}

QString VoletFichiers::dossier() const
{
    return m_dossiers->chemin();
}

bool VoletFichiers::ouvrir(const QString& dossierWindows)
{
    // On failure nothing has been set on the file or drive list, and no signal goes out.
    if (!m_dossiers->setChemin(dossierWindows))
        return false;
    suivre();
    return true;
}

void VoletFichiers::rafraichir()
{
    m_dossiers->rafraichir();
    m_fichiers->rafraichir();
}

void VoletFichiers::changeLecteur(QChar lettre)
{
    // The predicate is asked once, so both uses below see the same answer.
    const bool bloque = m_bloque && m_bloque();
    // Letter 'D' tries "D:\". On refusal the drive list goes back to the first character of the
    // folder shown; when no folder is shown yet, it keeps the letter chosen.
    if (bloque || !m_dossiers->setChemin(QString(lettre) + QStringLiteral(":\\"))) {
        if (!bloque)
            Q_EMIT lecteurIndisponible(lettre);
        if (!m_dossiers->chemin().isEmpty())
            m_lecteurs->setLecteur(m_dossiers->chemin()[0]);
        return;
    }
    suivre();
    Q_EMIT dossierChange(m_dossiers->chemin());
}

void VoletFichiers::changeDossier()
{
    // The file list still holds the last folder accepted, so the folder list is reset from it.
    if (m_bloque && m_bloque()) {
        // The folder list goes back to the folder the files come from.
        m_dossiers->setChemin(m_fichiers->chemin());
        return;
    }
    suivre();
    Q_EMIT dossierChange(m_dossiers->chemin());
}

void VoletFichiers::suivre()
{
    // Called only after setChemin succeeded, so the path is not empty. Its first character is the
    // drive letter: "C:\Cours" gives 'C'.
    m_fichiers->setChemin(m_dossiers->chemin());
    m_lecteurs->setLecteur(m_dossiers->chemin()[0]);
}
