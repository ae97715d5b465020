// The file search and history clearing of the update tool ("Recherche /
// Reset"): the panel follows the destination folder and is shown or hidden
// by the button.
#include "CadreRecherche.h"
#include "ListeDossiers.h"
#include "Surv.h"

#include <QBoxLayout>

void Surv::construireRecherche(QBoxLayout* colonne)
{
    m_frame1 = new CadreRecherche([this] { return m_dir2->chemin(); });
    colonne->addWidget(m_frame1);
}

void Surv::suitDossierRecherche(const QString& dossier)
{
    m_frame1->setDossier(dossier);
}

void Surv::basculeRecherche()
{
    m_frame1->basculer();
}
