/*
 * Reads the local pane's drive, folder and file-list folder from its three lists and puts them
 * back in order. It also reads and writes them in the designer's settings under ftp1's "path"
 * section and keys.
 */
#include "DossiersLocaux.h"
#include "ApplicationConcepteur.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "ReglagesRegistre.h"
#include "ControlesExplorateur.h"
#include "HoteExplorateur.h"
#include "ftp1.h"

#include <QFileInfo>

QString DossiersLocaux::depart()
{
    const QString programme = DossierProgramme::windows();
    const QString natif = versNatif(programme);
    // An empty result from `versNatif` or a path that is not a folder falls back to the root of
    // C:. The returned value stays in Windows form, not the native one.
    return !natif.isEmpty() && QFileInfo(natif).isDir() ? programme : QStringLiteral("C:\\");
}

DossiersLocaux DossiersLocaux::de(const ControlesExplorateur& c)
{
    DossiersLocaux d;
    // A drive letter 'C' becomes "c:". A list with no drive leaves `drvloc` empty.
    if (const QChar lecteur = c.drvLocal->lecteur(); !lecteur.isNull())
        d.drvloc = QString(lecteur.toLower()) + u':';
    d.dirloc = c.dirLocal->chemin();
    d.filloc = c.filLocal->chemin();
    return d;
}

void DossiersLocaux::placer(HoteExplorateur& f, const ControlesExplorateur& c) const
{
    // Only the first character counts as the drive letter. The explorer's drive change runs only
    // when the list accepted it.
    if (!drvloc.isEmpty() && c.drvLocal->setLecteur(drvloc.at(0)))
        f.changeLecteur(c.drvLocal->lecteur());
    if (!dirloc.isEmpty() && c.dirLocal->setChemin(dirloc))
        f.changeDossier();
    // The file list is set without the host's change call. The local count below is shown again
    // whatever was accepted.
    if (!filloc.isEmpty())
        c.filLocal->setChemin(filloc);
    f.montreNombreLocal();
}

DossiersLocaux DossiersLocaux::lus(const QString& depart)
{
    auto lire = [&depart](const QString& cle) {
        return ReglagesRegistre::courant().LitReglage(ApplicationConcepteur::nom(), ftp1::sectionPath, cle, depart);
    };
    // The values follow the fields' order. Any key not kept, the drive included, gets `depart`,
    // and `placer` then takes only its first character as the drive.
    return {lire(ftp1::cleDrvloc), lire(ftp1::cleDirloc), lire(ftp1::cleFilloc)};
}

void DossiersLocaux::enregistrer() const
{
    auto& r = ReglagesRegistre::courant();
    if (!drvloc.isEmpty())
        r.EcritReglage(ApplicationConcepteur::nom(), ftp1::sectionPath, ftp1::cleDrvloc, drvloc);
    // The folders are written even when empty, unlike the drive.
    r.EcritReglage(ApplicationConcepteur::nom(), ftp1::sectionPath, ftp1::cleDirloc, dirloc);
    r.EcritReglage(ApplicationConcepteur::nom(), ftp1::sectionPath, ftp1::cleFilloc, filloc);
}
