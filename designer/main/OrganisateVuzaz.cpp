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
    if (m_editeur->modif()
        && Dialogues::courant().message(this, QStringLiteral("Votre travail n'a pas été enregistré, continuer cependant ???"),
                                        QStringLiteral("Attention"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui)
        return;
    // A player beside the designer wins over a stored path.
    const QString voisin = RemiseCours::programmeVoisin(sAppNom());
    if (RemiseCours::fichierExiste(voisin)) {
        CheminProg = voisin;
        retientProgramme(CheminProg);
    } else if (CheminProg.isEmpty()) {
        m_programme->montrer(DossierProgramme::windows());
        return;
    }
    RemiseCours::remettre(sAppNom(), m_editeur->fichierSQD(), m_editeur->chemin(), m_editeur->selection(),
                          Horloge::aujourdhui());
    RemiseCours::demarrer(CheminProg);
}

void Organisate::choisitProgramme(const QString& chemin)
{
    CheminProg = chemin;
    retientProgramme(CheminProg);
    m_programme->hide();
}

void Organisate::ouvreDossierProgramme()
{
    const QString dossier = DossierProgramme::natif();
    if (!dossier.isEmpty())
        Lanceur::courant().ouvrirDocument(dossier);
}
