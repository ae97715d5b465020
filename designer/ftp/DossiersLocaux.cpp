#include "DossiersLocaux.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "ftp1.h"

DossiersLocaux DossiersLocaux::de(const ftp1& f)
{
    DossiersLocaux d;
    if (const QChar lecteur = f.m_drvLocal->lecteur(); !lecteur.isNull())
        d.drvloc = QString(lecteur.toLower()) + u':';
    d.dirloc = f.m_dirLocal->chemin();
    d.filloc = f.m_filLocal->chemin();
    return d;
}

void DossiersLocaux::placer(ftp1& f) const
{
    if (!drvloc.isEmpty() && f.m_drvLocal->setLecteur(drvloc.at(0)))
        f.changeLecteur(f.m_drvLocal->lecteur());
    if (!dirloc.isEmpty() && f.m_dirLocal->setChemin(dirloc))
        f.changeDossier();
    if (!filloc.isEmpty())
        f.m_filLocal->setChemin(filloc);
    f.montreNombreLocal();
}
