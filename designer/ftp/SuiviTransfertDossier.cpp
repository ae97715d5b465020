/*
 * Drives a folder transfer's progress frame. preparer resets the frame and centres it; executer
 * runs the TransfertDossier loop, whose stop test combines the frame's cancel and a window close,
 * and shows the progress in the frame. The frame's cancel signal sets m_annule, which the stop
 * test reads; while a transfer runs, the signal also cancels the worker's file on its way.
 */
#include "SuiviTransfertDossier.h"
#include "FenetreOccupee.h"
#include "CadreProgression.h"
#include "Dialogues.h"
#include "EchangesExplorateur.h"
#include "Twips.h"

#include <utility>

SuiviTransfertDossier::SuiviTransfertDossier(CadreProgression* cadre, EchangesExplorateur& echanges)
    : m_cadre(cadre)
    , m_echanges(echanges)
{
    QObject::connect(m_cadre, &CadreProgression::annulation, m_cadre, [this] {
        m_annule = true;
        // During a folder transfer the file on its way stops too.
        if (m_enCours)
            m_echanges.annulerTout();
    });
}

bool SuiviTransfertDossier::confirmer(QWidget* fenetre, const QString& nom, const QString& dans)
{
    const QString texte = QStringLiteral("Voulez vous copier le répertoire ''") + nom
                          + QStringLiteral("'' dans le répertoire ''") + dans + QStringLiteral("'' ?");
    return Dialogues::courant().message(fenetre, texte, QStringLiteral("Attention !!!"), Dialogues::Icone::Question,
                                        Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
           == Dialogues::Reponse::Oui;
}

void SuiviTransfertDossier::preparer(int largeur)
{
    // Cleared before each transfer, so a cancel from the last one does not stop the next.
    m_annule = false;
    m_cadre->EffaceProgression();
    // Centred across a window of width largeur, at a fixed height of 3900 twips.
    m_cadre->move((largeur - m_cadre->width()) / 2, Twips::versPixels(3900));
}

void SuiviTransfertDossier::montrer()
{
    m_cadre->show();
    m_cadre->raise();
}

void SuiviTransfertDossier::cacher()
{
    m_cadre->hide();
}

void SuiviTransfertDossier::executer(int total, std::function<void(int, TransfertDossier::Fin)> transferer,
                                     std::function<void(TransfertDossier::Issue)> termine,
                                     std::function<bool()> fermeture, std::shared_ptr<void> garde)
{
    m_enCours = true;
    TransfertDossier boucle;
    // The loop asks this whether to stop: the frame's cancel or the caller's close test ends it.
    boucle.arret = [this, fermeture = std::move(fermeture)] { return m_annule || fermeture(); };
    boucle.transferer = std::move(transferer);
    boucle.progression = [this](int fait, int total, double octets, double ecoule) {
        m_cadre->AfficheProgression(fait, total, octets, ecoule);
    };
    // garde is captured here, so whatever it holds stays alive as long as this handler; m_enCours
    // drops before the caller's handler runs.
    boucle.termine = [this, garde = std::move(garde), termine = std::move(termine)](TransfertDossier::Issue issue) {
        m_enCours = false;
        termine(issue);
    };
    boucle.executer(total);
}

// The overload the explorer uses: the close test is the window's, and the window's task is held as
// the guard for the whole transfer.
void SuiviTransfertDossier::executer(int total, std::function<void(int, TransfertDossier::Fin)> transferer,
                                     std::function<void(TransfertDossier::Issue)> termine, FenetreOccupee& fenetre)
{
    // While the files go, the window takes clicks ("Annuler" above all);
    // the other commands refuse to run meanwhile.
    executer(
        total, std::move(transferer), std::move(termine), [&fenetre] { return fenetre.fermetureDemandee(); },
        fenetre.tache());
}
