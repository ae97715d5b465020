/*
 * Shows the course entry at the current step and serves as host to the modules that display it.
 * Affichage resets the controls and counters, announces the neighbouring entries, writes the
 * remote-control position, then finds the entry's kind and hands it to afficherEntree, which
 * dispatches to the display module for that kind. The other methods are the host services those
 * modules call back, each passing straight to the controls, state, course, timing or trainee
 * objects held in m_liens. The busy pointer goes on at the start and off at the end, unless a
 * picture is still awaited; in that case the picture's display ends it. Look-ahead decoding
 * through m_decodeur starts before a non-picture entry, and after a picture once imageAffichee is
 * called.
 */
#include "AffichageLecteur.h"
#include "AffichageExercice.h"
#include "AffichageFilm.h"
#include "AffichageImage.h"
#include "AffichageMessage.h"
#include "AnnonceEntrees.h"
#include "AnticipationVues.h"
#include "BandeauLecteur.h"
#include "Bip.h"
#include "ConstructionLecteur.h"
#include "ControlesLecteur.h"
#include "DecodeurVues.h"
#include "DispositionLecteur.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "EtatLecteur.h"
#include "ExisteFichier.h"
#include "FenetresLecteur.h"
#include "FinLecteur.h"
#include "LancementProgramme.h"
#include "LecteurFilm.h"
#include "LienConsole.h"
#include "NavigationCours.h"
#include "OptionsFilm.h"
#include "OuvertureDocument.h"
#include "PositionTelecommande.h"
#include "PremierPlan.h"
#include "ReglagesVuzaz.h"
#include "RenvoiCours.h"
#include "SecondeVue.h"
#include "StagiairesLecteur.h"
#include "TimingLecteur.h"
#include "Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

AffichageLecteur::AffichageLecteur(Liens liens)
    : m_liens(std::move(liens))
    , m_decodeur(std::make_unique<DecodeurVues>())
{
}

AffichageLecteur::~AffichageLecteur() = default;

void AffichageLecteur::Affichage()
{
    // Nothing is shown once the end reports finished.
    if (m_liens.fin.fini())
        return;
    const ControlesLecteur& c = m_liens.controles;
    NavigationCours& cours = m_liens.cours;
    const int etap = cours.etap();
    const QString& chemin = cours.chemin();
    // Any fetch or decoding left from the previous display is dropped first, so a late picture
    // cannot replace this entry.
    AffichageImage::abandonner(*this);
    pointeurOccupe(true);
    // Focus handling is turned back on for each display; laisserClavier sets InhibFocus to true
    // again for a display that leaves the keyboard elsewhere.
    m_liens.etat.InhibFocus = false;
    c.Frame2->hide();
    c.deuxieme->cacher();
    c.Vue->show();
    AnnonceSuivante();
    EcritTeleInst();
    // The counter is one-based: step 0 shows "1" against the total number of views.
    c.bandeau->Label1->setText(QString::number(etap + 1));
    c.bandeau->Label2->setText(QString::number(cours.vues()));
    c.Text2->clear();
    c.Vue->clear();
    // With an empty course path the controls are only cleared and the pointer released; no entry
    // is handed on.
    if (chemin.isEmpty()) {
        pointeurOccupe(false);
        return;
    }
    // The view's place is recomputed from the screen size in twips read at each display.
    ConstructionLecteur::placer(c.Vue, DispositionLecteur::places(Ecran::tailleTwips()).Vue);
    pointeurOccupe(true);

    const QString e = cours.entree(etap);
    // The kind comes from the entry text and the course path, with ExisteFichier used to test
    // which files exist.
    m_genreAffiche = EntreeDeroule::genre(e, chemin, &ExisteFichier);
    // A picture is decoded alone, then those a move can reach, once it is
    // shown: at start and on a jump the look-ahead does not take the
    // processor from the view waited for. Other entries may hold the
    // window (a message, a document): the look-ahead starts before them.
    // Either way views passed over are no longer decoded.
    const bool image = m_genreAffiche == GenreEntree::EntreeVue || m_genreAffiche == GenreEntree::EntreePhoto;
    // For a non-picture kind the look-ahead starts here, before the entry can hold the window; for
    // a view or photo it waits for imageAffichee.
    if (!image)
        anticiperVoisines();
    // The document case in afficherEntree compares this target with the entry to tell whether the
    // path differs from the entry text.
    m_cibleAffichee = m_genreAffiche == GenreEntree::EntreeDocument
                          ? EntreeDeroule::cheminDocument(e, chemin, &ExisteFichier)
                          : e;
    afficherEntree(e);
    // The pointer is released only if the player has not ended meanwhile and no picture is still
    // being fetched or decoded.
    if (!m_liens.fin.fini() && !AffichageImage::enAttente(*this))
        pointeurOccupe(false); // else the picture awaited ends the display
}

void AffichageLecteur::afficherEntree(const QString& e)
{
    const ControlesLecteur& c = m_liens.controles;
    switch (m_genreAffiche) {
    case GenreEntree::EntreeVue:
    case GenreEntree::EntreePhoto: AffichageImage::afficher(*this, e); break;
    case GenreEntree::EntreeDocument: OuvertureDocument::ouvrir(*this, m_cibleAffichee, m_cibleAffichee != e); break;
    case GenreEntree::EntreeProgramme: LancementProgramme::lancer(*this, e); break;
    case GenreEntree::EntreeRenvoi:
        // Run with the chosen course name: NF and CC are set and the full strip shown before
        // ouvrirSuivant is called.
        RenvoiCours::ouvrir(*this, e, [this](const QString& nf) {
            m_liens.etat.NF = nf;
            AfficheMenu(true);
            m_liens.etat.CC = true;
            m_liens.ouvrirSuivant();
        });
        break;
    case GenreEntree::EntreeExercice: AffichageExercice::afficher(*this, e); break;
    case GenreEntree::EntreeMessage: AffichageMessage::afficher(*this, e); break;
    case GenreEntree::EntreeFilm: AffichageFilm::afficher(*this, *c.Film, c.optionsFilm->tailleChoisie(), e); break;
    }
}

void AffichageLecteur::anticiperVoisines()
{
    // Each request depends on the course, the photo option, the screen size in twips and its dpi,
    // all read at the time of the call.
    m_decodeur->anticiper(AnticipationVues::demandes(m_liens.cours, m_liens.etat.AfPhoto, Ecran::tailleTwips(),
                                                     Ecran::dpi(), &ExisteFichier));
}

void AffichageLecteur::FondNoir()
{
    fond(Qt::black);
    rafraichirTiming();
}

void AffichageLecteur::AnnonceSuivante()
{
    // Guards against re-entry: AnnonceSuivante can call AfficheMenu(true), which calls
    // AnnonceSuivante again while the second view is visible; the flag makes that inner call
    // return at once.
    if (m_dansAnnonce)
        return;
    m_dansAnnonce = true;
    const ControlesLecteur& c = m_liens.controles;
    const AnnonceEntrees::Annonce a = AnnonceEntrees::annonce(m_liens.cours);
    // One beep for each sound of the announcement, in order.
    for (int son : a.sons)
        Bip(m_liens.reglages, son);
    c.SENSE->setToolTip(a.bulle);
    c.bandeau->Plus->setPixmap(imageAnnonce(a.plus));
    c.bandeau->Moins->setPixmap(imageAnnonce(a.moins));
    if (a.complet)
        AfficheMenu(true);
    m_dansAnnonce = false;
}

const QPixmap& AffichageLecteur::imageAnnonce(int index) const
{
    // An index past the icon list gets this static empty picture, since the returned reference
    // must outlive the call. With three icons: -1 gives Command1's picture, 2 gives Ico[2], 5
    // gives the empty one.
    static const QPixmap aucune;
    const ControlesLecteur& c = m_liens.controles;
    if (index < 0)
        return c.ImageCommand1;
    return index < int(c.Ico.size()) ? c.Ico[size_t(index)] : aucune;
}

void AffichageLecteur::AfficheMenu(bool complet)
{
    const ControlesLecteur& c = m_liens.controles;
    c.bandeau->AfficheMenu(complet);
    c.Text2->setFocus();
    // Over the second view, the full strip tells again what comes next
    // (never when the announcement itself asks for the full strip).
    if (complet && c.deuxieme->Vue2->isVisible())
        AnnonceSuivante();
}

void AffichageLecteur::EcritTeleInst()
{
    EtatLecteur& etat = m_liens.etat;
    LienConsole& lien = m_liens.lien;
    // Ata is updated on every display, even with no active console link, so vueCourante reads the
    // current value.
    etat.Ata = PositionTelecommande::ataAffiche(m_liens.cours, etat.Ata);
    if (lien.chemin().isEmpty() || !lien.actif())
        return;
    const FichierTelecommande::Position p = PositionTelecommande::position(m_liens.cours, etat.Ata);
    // The computed position may change Ata again; the stored value is the one written.
    etat.Ata = p.ata;
    lien.ecrire(p);
}

bool AffichageLecteur::termine() const
{
    // Reports whether the end has begun (commence), whereas Affichage checks fini.
    return m_liens.fin.commence();
}

bool AffichageLecteur::photosAffichees() const
{
    return m_liens.etat.AfPhoto;
}

void AffichageLecteur::etiquetterPage(const QString& page)
{
    m_liens.controles.bandeau->afficherPage(page);
}

QLabel& AffichageLecteur::vue()
{
    return *m_liens.controles.Vue;
}

void AffichageLecteur::fond(const QColor& couleur)
{
    // Both the window and the strip take the colour, so the strip's background matches the
    // screen's.
    for (QWidget* w : {&m_liens.fenetre, static_cast<QWidget*>(m_liens.controles.bandeau)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
    }
}

void AffichageLecteur::couleurCompteurs(const QColor& couleur)
{
    const BandeauLecteur& b = *m_liens.controles.bandeau;
    // Only the two counters and Line1 take the text colour.
    for (QWidget* w :
         {static_cast<QWidget*>(b.Label1), static_cast<QWidget*>(b.Label2), static_cast<QWidget*>(b.Line1)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, couleur);
        w->setPalette(p);
    }
}

void AffichageLecteur::arreterFilm()
{
    LecteurFilm* film = m_liens.controles.Film;
    film->arreter();
    film->hide();
    // Besides being hidden, the film is moved 100000 twips to the left, keeping its vertical
    // position.
    film->move(Twips::versPixels(-100000), film->y());
}

const QString& AffichageLecteur::cheminVues() const
{
    return m_liens.cours.chemin();
}

void AffichageLecteur::definirAdresseImage(const QString& adresse)
{
    m_liens.etat.AdresseImage = adresse;
}

void AffichageLecteur::marquerWeb(bool vue)
{
    m_liens.controles.Iweb->setVisible(vue);
}

void AffichageLecteur::amenerDevant()
{
    PremierPlan::amener(&m_liens.fenetre);
    m_liens.controles.bandeau->update();
}

void AffichageLecteur::rendreClavier()
{
    m_liens.controles.Text2->setFocus();
}

void AffichageLecteur::rafraichirTiming()
{
    m_liens.timing.rafraichir();
}

void AffichageLecteur::envoyerAuxStagiaires(const QString& entree)
{
    m_liens.stagiaires.envoyer(entree);
}

void AffichageLecteur::effacerCadres()
{
    m_liens.controles.bandeau->EffaceCadres();
}

void AffichageLecteur::laisserClavier()
{
    m_liens.etat.InhibFocus = true;
}

void AffichageLecteur::effacerAnnonce()
{
    // Empty pictures clear both arrows of the announcement.
    m_liens.controles.bandeau->Plus->setPixmap(QPixmap());
    m_liens.controles.bandeau->Moins->setPixmap(QPixmap());
}

void AffichageLecteur::retablirIcones()
{
    m_liens.controles.bandeau->RetablitIcones(0);
}

void AffichageLecteur::compteurs(const QString& courant, const QString& total)
{
    m_liens.controles.bandeau->Label1->setText(courant);
    m_liens.controles.bandeau->Label2->setText(total);
}

QLabel& AffichageLecteur::page()
{
    return *m_liens.controles.bandeau->Page;
}

void AffichageLecteur::retenirPave(QWidget* pave)
{
    m_liens.autres.retenirPave(pave);
}

RequeteTexte AffichageLecteur::vueCourante() const
{
    // Pairs the current Ata with the entry at the current step.
    return {m_liens.etat.Ata, m_liens.cours.entree(m_liens.cours.etap())};
}

void AffichageLecteur::cacherBulle()
{
    m_liens.controles.bandeau->FraTTT->hide();
}

void AffichageLecteur::cacherFilm()
{
    m_liens.controles.Film->hide();
}
