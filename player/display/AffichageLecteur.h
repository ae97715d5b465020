#pragma once
#include "GenreEntree.h"
#include "HoteAide.h"
#include "HotePage.h"
#include "HoteSansImage.h"
#include "HoteTexteInst.h"
#include "PointeurOccupe.h"

#include <QPixmap>
#include <functional>
#include <memory>

class FenetresLecteur;
class FinLecteur;
class HoteFenetres;
class LienConsole;
class StagiairesLecteur;
class TimingLecteur;
struct ControlesLecteur;
struct EtatLecteur;

// The showing of the open course's entries on the player's window: the
// entry at Etap handed to the display of its kind (views and photos:
// AffichageImage; documents, programs, next courses, exercises, messages,
// films: the displays that show no picture), the counters and the page
// label, the announcement of the next and previous entries on the strip,
// the remote-control file written at each display, the trainee screens
// sent the entry, the views a move can reach decoded ahead of time
// (DecodeurVues), the background, the busy pointer, the strip's full or
// reduced layout.
//
// The display modules, the page search and second view (HotePage), the
// instruction texts (HoteTexteInst) and the keyboard reminder (HoteAide)
// see it as their host. Nothing is shown once the player has ended. The
// controls are the window's (ControlesLecteur), read once built; a next
// course goes to `ouvrirSuivant`, which opens it. Interface thread only;
// what is given at construction outlives this object.
class AffichageLecteur : public HotePage, public HoteSansImage, public HoteTexteInst, public HoteAide {
public:
    struct Liens {
        QWidget& fenetre;
        HoteFenetres& fenetres;
        const ControlesLecteur& controles;
        NavigationCours& cours;
        EtatLecteur& etat;
        const ReglagesVuzaz& reglages;
        LienConsole& lien;
        FenetresLecteur& autres;
        TimingLecteur& timing;
        StagiairesLecteur& stagiaires;
        const FinLecteur& fin;
        // A next-course entry: the course it names is opened.
        std::function<void()> ouvrirSuivant;
    };
    explicit AffichageLecteur(Liens liens);
    ~AffichageLecteur() override;

    // Shows entry Etap (Affichage). Does nothing when Etap names no slot.
    void Affichage();
    // Dark screen shared by documents, programs, exercises, messages and films.
    void FondNoir();
    // Tells the next and previous entries on the strip: the tooltip of
    // SENSE, the pictures of Plus and Moins, the sounds, the full strip at
    // the first and last entries and before a next course.
    void AnnonceSuivante();
    // The control strip in its full (true) or reduced layout.
    void AfficheMenu(bool complet);
    // The current position to the remote-control file.
    void EcritTeleInst();
    // The announcement pictures by index (see IconesLecteur::ico); -1 for the
    // picture of the text database button Command1.
    const QPixmap& imageAnnonce(int index) const;
    // The kind of the entry last handed to its handler, and what it was
    // handed: the document's path (Windows form) for a document, the entry
    // for the other kinds.
    GenreEntree genreAffiche() const { return m_genreAffiche; }
    QString cibleAffichee() const { return m_cibleAffichee; }

    // HoteAffichage, HoteImage, HoteSansImage.
    QWidget* fenetre() override { return &m_liens.fenetre; }
    bool termine() const override;
    void pointeurOccupe(bool occupe) override { m_pointeurOccupe.montrer(occupe); }
    bool photosAffichees() const override;
    void etiquetterPage(const QString& page) override;
    QLabel& vue() override;
    void fond(const QColor& couleur) override;
    void couleurCompteurs(const QColor& couleur) override;
    void arreterFilm() override;
    DecodeurVues& decodeurVues() override { return *m_decodeur; }
    const QString& cheminVues() const override;
    const ReglagesVuzaz& reglages() const override { return m_liens.reglages; }
    void definirAdresseImage(const QString& adresse) override;
    void marquerWeb(bool vue) override;
    void amenerDevant() override;
    void rendreClavier() override;
    void rafraichirTiming() override;
    void envoyerAuxStagiaires(const QString& entree) override;
    void imageAffichee() override { anticiperVoisines(); }
    void fondNoir() override { FondNoir(); }
    void effacerCadres() override;
    void laisserClavier() override;
    // HotePage, HoteTexteInst, HoteAide.
    NavigationCours& navigation() override { return m_liens.cours; }
    void afficher() override { Affichage(); }
    void afficherMenu(bool complet) override { AfficheMenu(complet); }
    void annoncerSuivante() override { AnnonceSuivante(); }
    void effacerAnnonce() override;
    void retablirIcones() override;
    void compteurs(const QString& courant, const QString& total) override;
    QLabel& page() override;
    HoteFenetres& fenetres() override { return m_liens.fenetres; }
    void retenirPave(QWidget* pave) override;
    RequeteTexte vueCourante() const override;
    void cacherBulle() override;
    void cacherFilm() override;

private:
    // Starts decoding the picture of the entry shown, then those of the
    // entries a move can reach (see NavigationCours::atteignables).
    void anticiperVoisines();
    // Hands the entry to the display of its kind.
    void afficherEntree(const QString& entree);

    Liens m_liens;
    std::unique_ptr<DecodeurVues> m_decodeur;
    PointeurOccupe m_pointeurOccupe;
    GenreEntree m_genreAffiche = GenreEntree::EntreeVue;
    QString m_cibleAffichee;
    bool m_dansAnnonce = false;
};
