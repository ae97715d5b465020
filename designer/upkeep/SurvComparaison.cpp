// The course-file comparison of the update tool: how the file lists and the
// update list choose the two copies of a course file (F1 on the source
// side, F2 on the destination side), and the comparison itself
// ("Comparaison de fichiers SQD"), shown in its frame over the window.
#include "CadreComparaison.h"
#include "CheminWindows.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "Surv.h"

#include <QListWidget>
#include <QPushButton>

namespace {
// The course file chosen in a file list of the tool, joined to its folder;
// empty when the chosen file is no course file.
QString derouleChoisi(const ListeFichiers* liste, const ListeDossiers* dossier)
{
    const QString nom = liste->fichier();
    if (nom.isEmpty() || nom.right(3).compare(QStringLiteral("SQD"), Qt::CaseInsensitive) != 0)
        return QString();
    return CheminWindows::joindre(dossier->chemin(), nom);
}
}

void Surv::construireComparaison()
{
    m_frame2 = new CadreComparaison(this);
}

void Surv::choixComparaisonSource()
{
    m_command8->setEnabled(false);
    const QString choisi = derouleChoisi(m_file1, m_dir1);
    if (choisi.isEmpty())
        return;
    F1 = choisi;
    m_command8->setEnabled(m_file2->fichier() == m_file1->fichier());
}

void Surv::choixComparaisonDestination()
{
    m_command8->setEnabled(false);
    const QString choisi = derouleChoisi(m_file2, m_dir2);
    if (choisi.isEmpty())
        return;
    F2 = choisi;
    m_command8->setEnabled(m_file1->fichier() == m_file2->fichier());
}

void Surv::choixComparaisonListe(const QString& entree)
{
    if (!CheminWindows::joindre(m_dir1->chemin(), entree).endsWith(QStringLiteral(".SQD")))
        return;
    m_command8->setEnabled(true);
    F1 = CheminWindows::joindre(m_dir1->chemin(), entree);
    F2 = CheminWindows::joindre(m_dir2->chemin(), entree);
}

void Surv::compareDeroules()
{
    const QListWidgetItem* choisie = m_list1->currentItem();
    const QString titre = choisie && choisie->isSelected() ? choisie->text() : QString();
    if (!m_frame2->comparer(F1, F2, titre))
        m_command8->setEnabled(false);
}
