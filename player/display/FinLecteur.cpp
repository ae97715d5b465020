#include "FinLecteur.h"
#include "BandeauLecteur.h"
#include "BarreDesTaches.h"
#include "EcrivainFond.h"
#include "EtatLecteur.h"
#include "FenetresLecteur.h"
#include "FichiersDeSeance.h"
#include "LienConsole.h"
#include "ReglagesVuzaz.h"
#include "TelecStagiaire.h"
#include "frmSplash.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace {
std::function<void()>& finProgramme()
{
    static std::function<void()> fin = [] { QCoreApplication::exit(0); };
    return fin;
}
}

FinLecteur::FinLecteur(QWidget& fenetre, FenetresLecteur& fenetres, LienConsole& lien, const NavigationCours& cours,
                       const ReglagesVuzaz& reglages, const EtatLecteur& etat, Etapes etapes)
    : m_fenetre(fenetre)
    , m_fenetres(fenetres)
    , m_lien(lien)
    , m_cours(cours)
    , m_reglages(reglages)
    , m_etat(etat)
    , m_etapes(std::move(etapes))
{
}

void FinLecteur::definirFinProgramme(std::function<void()> fin)
{
    finProgramme() = fin ? std::move(fin) : std::function<void()>([] { QCoreApplication::exit(0); });
}

void FinLecteur::terminer()
{
    if (m_commence)
        return;
    m_commence = true;
    m_etapes.debut();
    // The last command ("End") reaches the stations before the command file
    // goes; a server out of reach holds the end no longer than its time-outs.
    QPointer<QWidget> garde(&m_fenetre);
    FinEnvoisStagiaires([this, garde](bool) {
        if (garde)
            finir();
    });
}

void FinLecteur::finir()
{
    m_etapes.abandon();
    m_fenetres.toutDecharger();
    m_etapes.arret();
    if (m_fermeParLExterieur)
        BarreDesTaches::montrer(); // the window is already closing
    else
        m_fenetre.close();
    m_fini = true;
    // The remote-control file is deleted, or its last content written, and
    // then the session's files are removed, behind the closed window (the
    // program folder may lie on a share that does not answer): the program
    // waits for it once no window is left, no longer than a few seconds.
    m_lien.finirDerriere(EcrivainFond::attenteFinMs, FichiersDeSeance::effaceur(m_reglages.imageWeb, m_etat.TeleCom));
    finProgramme()();
}

void FinLecteur::fermeture()
{
    if (!m_commence) {
        m_fermeParLExterieur = true;
        terminer();
    } else if (!m_fermeParLExterieur) {
        BarreDesTaches::montrer();
    }
}

frmSplash* FinLecteur::ecranDepart()
{
    return m_fenetres.charger<frmSplash>();
}

void FinLecteur::EffaceTeleInst()
{
    m_lien.effacer();
}

void FinLecteur::EnregistrePositions()
{
    m_bandeau->EnregistrePositions();
}

bool FinLecteur::stagiairesAllumes() const
{
    return m_etat.StagiaireON;
}
