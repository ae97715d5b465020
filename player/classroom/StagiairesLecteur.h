#pragma once
#include "HoteStagiaires.h"

class NavigationCours;
class QLabel;
struct EtatLecteur;

// The player's commands to the trainee screens (TelecStagiaire): the entry
// shown while the screens are on (EtatLecteur::StagiaireON), the station
// commands, and the mark Istag that tells whether the last one reached the
// course server. The exit dialog and the exit that keeps the page see it as
// their HoteStagiaires. The mark is the window's, given once built
// (`definirMarque`), before any other call. Interface thread only; what is
// given at construction outlives this object.
class StagiairesLecteur : public HoteStagiaires {
public:
    StagiairesLecteur(QWidget& fenetre, const NavigationCours& cours, EtatLecteur& etat, const ReglagesVuzaz& reglages);

    void definirMarque(QLabel& istag);
    // The entry shown goes to the screens when they are on; Istag is hidden
    // until its upload ends.
    void envoyer(const QString& entree);
    // A station command ("BLOC", "DEBLOC", "End") or a view.
    void commander(const QString& commande);

    // HoteStagiaires.
    QWidget* fenetre() override { return &m_fenetre; }
    QString ataAffiche() const override;
    void definirAta(const QString& ata) override;
    const QString& cheminVues() const override;
    QString fichierCommandes() const override;
    const ReglagesVuzaz& reglages() const override { return m_reglages; }
    void marquerStagiaires(bool envoye) override;

private:
    QWidget& m_fenetre;
    const NavigationCours& m_cours;
    EtatLecteur& m_etat;
    const ReglagesVuzaz& m_reglages;
    QLabel* m_istag = nullptr;
};
