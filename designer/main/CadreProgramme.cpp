/*
 * Builds the frame in which a program file is picked: the folder list drives the file list, and a
 * click on a named file emits its full path, joined in Windows form.
 */
#include "CadreProgramme.h"
#include "CheminWindows.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"

#include <QLabel>
#include <QVBoxLayout>

CadreProgramme::CadreProgramme(QWidget* parent)
    : QGroupBox(QStringLiteral("Vuzaz"), parent)
{
    setObjectName(QStringLiteral("PROGRAMME(0)"));
    setAutoFillBackground(true);
    auto* colonne = new QVBoxLayout(this);
    auto* invite = new QLabel(QStringLiteral("Trouver le chemin du programme  ''VUZAZ.EXE''"));
    invite->setObjectName(QStringLiteral("LabProgramme"));
    m_dir2 = new ListeDossiers;
    m_dir2->setObjectName(QStringLiteral("Dir2"));
    m_file3 = new ListeFichiers;
    m_file3->setObjectName(QStringLiteral("File3"));
    m_file3->setMotif(QStringLiteral("*.exe"));
    colonne->addWidget(invite);
    colonne->addWidget(m_dir2, 1);
    colonne->addWidget(m_file3, 1);
    hide();

    // Each folder change refills the file list from the new folder.
    connect(m_dir2, &ListeDossiers::cheminChange, m_file3, [this](const QString& dossier) {
        m_file3->setChemin(dossier);
    });
    connect(m_file3, &QListWidget::itemClicked, this, [this] {
        const QString nom = m_file3->fichier();
        // A click that yields no file name emits nothing.
        if (!nom.isEmpty())
            Q_EMIT programmeChoisi(CheminWindows::joindre(m_file3->chemin(), nom));
    });
}

void CadreProgramme::montrer(const QString& dossier)
{
    if (!m_dir2->setChemin(dossier) && m_dir2->chemin().isEmpty())
        m_dir2->setChemin(QStringLiteral("C:\\"));
    m_file3->setChemin(m_dir2->chemin());
    show();
    raise();
}
