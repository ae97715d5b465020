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
bool finitParSQD(const QString& nom)
{
    return nom.right(3).compare(QStringLiteral("SQD"), Qt::CaseInsensitive) == 0;
}
}

void Surv::construireComparaison()
{
    m_frame2 = new CadreComparaison(this);
}

void Surv::choixComparaisonSource()
{
    m_command8->setEnabled(false);
    const QString nom = m_file1->fichier();
    if (nom.isEmpty() || !finitParSQD(nom))
        return;
    F1 = CheminWindows::joindre(m_dir1->chemin(), nom);
    m_command8->setEnabled(m_file2->fichier() == nom);
}

void Surv::choixComparaisonDestination()
{
    m_command8->setEnabled(false);
    const QString nom = m_file2->fichier();
    if (nom.isEmpty() || !finitParSQD(nom))
        return;
    F2 = CheminWindows::joindre(m_dir2->chemin(), nom);
    m_command8->setEnabled(m_file1->fichier() == nom);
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
