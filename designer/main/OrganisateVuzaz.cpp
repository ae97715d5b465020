// The designer's main window: handing the open course to the player, the
// frame where the author shows where the player is, and the program folder.
#include "CadreProgramme.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "EditeurDeroule.h"
#include "Horloge.h"
#include "Lanceur.h"
#include "LitAppNom.h"
#include "Organisate.h"
#include "ReglagesRegistre.h"
#include "RemiseCours.h"
#include "TravailNonEnregistre.h"

namespace {
void retientProgramme(const QString& chemin)
{
    ReglagesRegistre::courant().EcritReglage(Organisate::Application, QStringLiteral("Chemin"),
                                             QStringLiteral("CheminVuzaz"), chemin);
}
}

void Organisate::LanceVuzaz()
{
    LitAppNom(QuestionAppNom(), this);
    if (!TravailNonEnregistre::continuer(this, m_editeur->modif()))
        return;
    // A player beside the designer wins over a stored path.
    const QString voisin = RemiseCours::programmeVoisin(sAppNom());
    if (RemiseCours::fichierExiste(voisin)) {
        m_cheminProg = voisin;
        retientProgramme(m_cheminProg);
    } else if (m_cheminProg.isEmpty()) {
        m_zone.programme->montrer(DossierProgramme::windows());
        return;
    }
    RemiseCours::remettre(sAppNom(), m_editeur->fichierSQD(), m_editeur->chemin(), m_editeur->selection(),
                          Horloge::aujourdhui());
    RemiseCours::demarrer(m_cheminProg);
}

void Organisate::choisitProgramme(const QString& chemin)
{
    m_cheminProg = chemin;
    retientProgramme(m_cheminProg);
    m_zone.programme->hide();
}

void Organisate::ouvreDossierProgramme()
{
    const QString dossier = DossierProgramme::natif();
    if (!dossier.isEmpty())
        Lanceur::courant().ouvrirDocument(dossier);
}
