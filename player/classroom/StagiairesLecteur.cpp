/*
 * Connects the trainee-screen commands of TelecStagiaire to the player's shared state: the ATA
 * code, the views folder and the command file come from EtatLecteur and NavigationCours, and the
 * label Istag shows what became of the last upload.
 */
#include "StagiairesLecteur.h"
#include "EtatLecteur.h"
#include "NavigationCours.h"
#include "TelecStagiaire.h"

#include <QLabel>

StagiairesLecteur::StagiairesLecteur(QWidget& fenetre, const NavigationCours& cours, EtatLecteur& etat,
                                     const ReglagesVuzaz& reglages)
    : m_fenetre(fenetre)
    , m_cours(cours)
    , m_etat(etat)
    , m_reglages(reglages)
{
}

void StagiairesLecteur::definirMarque(QLabel& istag)
{
    m_istag = &istag;
}

void StagiairesLecteur::envoyer(const QString& entree)
{
    // m_istag must be set through definirMarque first. Istag is hidden before anything is sent,
    // and stays hidden until an upload result shows it again.
    m_istag->hide();
    if (m_etat.StagiaireON)
        commander(entree);
}

void StagiairesLecteur::commander(const QString& commande)
{
    QString chose = commande;
    TelecStagiaire(*this, chose);
}

QString StagiairesLecteur::ataAffiche() const
{
    return m_etat.Ata;
}

void StagiairesLecteur::definirAta(const QString& ata)
{
    m_etat.Ata = ata;
}

const QString& StagiairesLecteur::cheminVues() const
{
    return m_cours.chemin();
}

QString StagiairesLecteur::fichierCommandes() const
{
    return m_etat.TeleCom;
}

void StagiairesLecteur::marquerStagiaires(bool envoye)
{
    m_istag->setVisible(envoye);
}
