#include "MonLatte.h"
#include "TexteBrut.h"
#include "AffichageExercice.h"
#include "AideClavier.h"
#include "AnticipationVues.h"
#include "AffichageFilm.h"
#include "AffichageImage.h"
#include "AffichageMessage.h"
#include "AnnonceEntrees.h"
#include "AnnoncePause.h"
#include "Apercu.h"
#include "BandeauLecteur.h"
#include "BarreDesTaches.h"
#include "ConstructionLecteur.h"
#include "Bip.h"
#include "CarteLecteurs.h"
#include "ClavierLecteur.h"
#include "Config.h"
#include "DecodeurVues.h"
#include "DispositionLecteur.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EcranProjection.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "FichierReprise.h"
#include "FichierTelecommande.h"
#include "FichiersDeSeance.h"
#include "FormHeure.h"
#include "FiltreBoiteOuverte.h"
#include "GardePleinEcran.h"
#include "Horloge.h"
#include "LanceDuzovodoridu.h"
#include "LanceInstructeur.h"
#include "LancementProgramme.h"
#include "LecteurFilm.h"
#include "MajTiming.h"
#include "IndicateurTiming.h"
#include "MontreModal.h"
#include "OptionsFilm.h"
#include "OuvertureDocument.h"
#include "PremierPlan.h"
#include "Pause.h"
#include "PositionTelecommande.h"
#include "Quitter.h"
#include "RecherchePage.h"
#include "SaisieBloquee.h"
#include "SecondeVue.h"
#include "TexteInstructeur.h"
#include "ReglagesVuzaz.h"
#include "RenvoiCours.h"
#include "TelecStagiaire.h"
#include "Timing.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

MonLatte::MonLatte(const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_ouverture(m_navigation, this)
    , m_arguments(arguments)
    , m_decodeur(std::make_unique<DecodeurVues>())
    , m_timing(m_navigation, m_etat, m_fenetres)
    , m_stagiaires(*this, m_navigation, m_etat, m_reglages)
    , m_fin(*this, m_fenetres, m_lien, m_navigation, m_reglages, m_etat,
            {[this] { m_gardeEcran->relacher(); }, [this] { AffichageImage::abandonner(*this); },
             [this] { Timer1->stop(); }})
    , m_fenetres({*this, m_timing, *this, m_stagiaires, m_fin, m_pauses, m_navigation, m_reglages, [this] { Terminer(); }})
    , m_deplacements(*this, m_navigation, m_pauses)
    , m_actions(*this, m_deplacements, m_navigation, m_etat)
    , m_interrupteur(*this, m_fenetres, m_etat, m_navigation)
    , m_demarrage(*this, m_reglages, m_pauses, m_lien, m_etat)
{
    setObjectName(QStringLiteral("MonLatte"));
    setWindowTitle(DossierProgramme::nomApplication());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(Twips::versPixels(QSize(14595, 9780)));
    ConstructionLecteur::construire(*this);
    m_timing.definirControles(*PTiming, *Label3);
    m_stagiaires.definirMarque(*Istag);
    m_fin.definirBandeau(*m_bandeau);
    TexteBrut::etiquettes(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &MonLatte::Timer1_Timer);
    m_gardeEcran = new GardePleinEcran(this);

    // Every key reaches the window before the control that has the focus,
    // and while a box is open, the box's rule before the window.
    qApp->installEventFilter(this);
    new FiltreBoiteOuverte(this);
}

MonLatte::~MonLatte()
{
    qApp->removeEventFilter(this);
}

void MonLatte::pointeurOccupe(bool occupe)
{
    m_pointeurOccupe.montrer(occupe);
}

// ---------------------------------------------------------------- start-up

void MonLatte::Form_Load()
{
    m_demarrage.demarrer(m_arguments);
}

void MonLatte::montrerPleinEcran()
{
    if (!EcranProjection::pleinEcran(this))
        show();
    m_gardeEcran->garder();
}

void MonLatte::ouvrirCours(const QString& ligneCommande)
{
    m_ouverture.definirLigneCommande(ligneCommande);
    OuvreVuzaz();
}

void MonLatte::retablirTitre()
{
    setWindowTitle(DossierProgramme::nomApplication());
}

void MonLatte::closeEvent(QCloseEvent* evenement)
{
    m_fin.fermeture();
    evenement->accept();
}

void MonLatte::cacherBarre()
{
    BarreDesTaches::cacher();
}

// ---------------------------------------------------------------- opening a course

void MonLatte::Charge_Click()
{
    m_etat.CC = true;
    Bip(m_reglages, 1);
    OuvreVuzaz();
}

void MonLatte::OuvreVuzaz()
{
    if (m_fin.fini())
        return;
    m_timing.arreterSuiviTiming();
    m_etat.InhibFocus = true;

    // What is open now comes back when the opening gives no course.
    const NavigationCours::Cours avant = m_navigation.cours();
    const OuvertureCours::Choix choix = m_ouverture.choisir(m_etat.CC, m_etat.NF, avant);
    if (!choix.ligneCommande)
        m_etat.Ata.clear();
    if (choix.ouvrir)
        ChargeEtAffiche(avant);
    else if (m_navigation.fichier().isEmpty())
        Terminer();
}

void MonLatte::ChargeEtAffiche(const NavigationCours::Cours& avant)
{
    // Nothing read: the course that was open stays, whole, and the entry on
    // screen is not run again (no program, document or box twice).
    if (!m_ouverture.charger(avant) && m_navigation.vues() > 0) {
        m_etat.CC = false;
        return;
    }
    if (!m_etat.CC && m_ouverture.reprendre())
        m_bandeau->afficherPage(entree(m_navigation.etap()));
    m_etat.CC = false;
    m_bandeau->placer(QPoint(m_bandeau->FLeftAgr, m_bandeau->FTopAgr));
    Affichage();
}

void MonLatte::EnregistrePage()
{
    Bip(m_reglages, 1);
    FichierReprise::ecrire(m_navigation.chemin(), m_navigation.etap(), Horloge::aujourdhui());
}

void MonLatte::Retour_Click()
{
    Bip(m_reglages, 1);
    const std::optional<FichierReprise::Lecture> l = FichierReprise::lire(m_navigation.chemin());
    if (!l || !m_navigation.dansCours(l->index))
        return;
    m_navigation.definirEtap(l->index);
    Affichage();
    AfficheMenu(false);
}

// ---------------------------------------------------------------- showing an entry

void MonLatte::AllerA(int index)
{
    if (m_fin.fini() || !m_navigation.allerA(index))
        return;
    Affichage();
}

void MonLatte::Affichage()
{
    if (m_fin.fini())
        return;
    const int etap = m_navigation.etap();
    const QString& chemin = m_navigation.chemin();
    AffichageImage::abandonner(*this);
    pointeurOccupe(true);
    m_etat.InhibFocus = false;
    Frame2->hide();
    m_deuxieme->cacher();
    Vue->show();
    AnnonceSuivante();
    EcritTeleInst();
    m_bandeau->Label1->setText(QString::number(etap + 1));
    m_bandeau->Label2->setText(QString::number(m_navigation.vues()));
    Text2->clear();
    Vue->clear();
    if (chemin.isEmpty()) {
        pointeurOccupe(false);
        return;
    }
    ConstructionLecteur::placer(Vue, DispositionLecteur::places(Ecran::tailleTwips()).Vue);
    pointeurOccupe(true);

    const QString e = entree(etap);
    m_genreAffiche = EntreeDeroule::genre(e, chemin, &ExisteFichier);
    // A picture is decoded alone, then those a move can reach, once it is
    // shown: at start and on a jump the look-ahead does not take the
    // processor from the view waited for. Other entries may hold the
    // window (a message, a document): the look-ahead starts before them.
    // Either way views passed over are no longer decoded.
    const bool image = m_genreAffiche == GenreEntree::EntreeVue || m_genreAffiche == GenreEntree::EntreePhoto;
    if (!image)
        anticiperVoisines();
    m_cibleAffichee = m_genreAffiche == GenreEntree::EntreeDocument
        ? EntreeDeroule::cheminDocument(e, chemin, &ExisteFichier)
        : e;
    switch (m_genreAffiche) {
    case GenreEntree::EntreeVue:
    case GenreEntree::EntreePhoto: AffichageImage::afficher(*this, e); break;
    case GenreEntree::EntreeDocument: OuvreDocument(m_cibleAffichee); break;
    case GenreEntree::EntreeProgramme: LanceProgramme(e); break;
    case GenreEntree::EntreeRenvoi: OuvreCoursSuivant(e); break;
    case GenreEntree::EntreeExercice: AfficheExercice(e); break;
    case GenreEntree::EntreeMessage: AfficheMessage(e); break;
    case GenreEntree::EntreeFilm: AfficheFilm(e); break;
    }
    if (!m_fin.fini() && !AffichageImage::enAttente(*this))
        pointeurOccupe(false); // else the picture awaited ends the display
}

void MonLatte::anticiperVoisines()
{
    m_decodeur->anticiper(
        AnticipationVues::demandes(m_navigation, m_etat.AfPhoto, Ecran::tailleTwips(), Ecran::dpi(), &ExisteFichier));
}

void MonLatte::FondNoir()
{
    fond(Qt::black);
    rafraichirTiming();
}

void MonLatte::arreterMenage()
{
    Timer1->stop();
}

void MonLatte::relancerMenage()
{
    Timer1->start();
}

void MonLatte::montrerEcranPause()
{
    m_fenetres.charger<Pause>()->montrer();
}

void MonLatte::etiquetterPage(const QString& page)
{
    m_bandeau->afficherPage(page);
}

QLabel& MonLatte::page()
{
    return *m_bandeau->Page;
}

QString MonLatte::pageAffichee() const
{
    return m_bandeau->Page->text();
}

void MonLatte::definirPointeurVue(const QCursor& pointeur)
{
    ICOFlec = pointeur;
    Vue->setCursor(m_etat.CuR ? IconE : ICOFlec);
}

void MonLatte::marquerWeb(bool vue)
{
    Iweb->setVisible(vue);
}

void MonLatte::amenerDevant()
{
    PremierPlan::amener(this);
    m_bandeau->update();
}

void MonLatte::rendreClavier()
{
    Text2->setFocus();
}

void MonLatte::fond(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(m_bandeau)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
    }
}

void MonLatte::couleurCompteurs(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(m_bandeau->Label1), static_cast<QWidget*>(m_bandeau->Label2),
                       static_cast<QWidget*>(m_bandeau->Line1)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, couleur);
        w->setPalette(p);
    }
}

void MonLatte::arreterFilm()
{
    Film->arreter();
    Film->hide();
    Film->move(Twips::versPixels(-100000), Film->y());
}

// The handlers of the kinds of entry that show no picture.
void MonLatte::OuvreDocument(const QString& chemin)
{
    OuvertureDocument::ouvrir(*this, chemin, chemin != entree(m_navigation.etap()));
}
void MonLatte::LanceProgramme(const QString& e) { LancementProgramme::lancer(*this, e); }
void MonLatte::OuvreCoursSuivant(const QString& e)
{
    RenvoiCours::ouvrir(*this, e, [this](const QString& nf) {
        m_etat.NF = nf;
        AfficheMenu(true);
        m_etat.CC = true;
        OuvreVuzaz();
    });
}
void MonLatte::AfficheExercice(const QString& e) { AffichageExercice::afficher(*this, e); }
void MonLatte::AfficheMessage(const QString& e) { AffichageMessage::afficher(*this, e); }
void MonLatte::AfficheFilm(const QString& e) { AffichageFilm::afficher(*this, *Film, m_optionsFilm->tailleChoisie(), e); }

void MonLatte::AnnonceSuivante()
{
    if (m_dansAnnonce)
        return;
    m_dansAnnonce = true;
    const AnnonceEntrees::Annonce a = AnnonceEntrees::annonce(m_navigation);
    for (int son : a.sons)
        Bip(m_reglages, son);
    SENSE->setToolTip(a.bulle);
    m_bandeau->Plus->setPixmap(imageAnnonce(a.plus));
    m_bandeau->Moins->setPixmap(imageAnnonce(a.moins));
    if (a.complet)
        AfficheMenu(true);
    m_dansAnnonce = false;
}

const QPixmap& MonLatte::imageAnnonce(int index) const
{
    static const QPixmap aucune;
    if (index < 0)
        return ImageCommand1;
    return index < int(Ico.size()) ? Ico[size_t(index)] : aucune;
}

void MonLatte::AfficheMenu(bool complet)
{
    m_bandeau->AfficheMenu(complet);
    Text2->setFocus();
    // Over the second view, the full strip tells again what comes next
    // (never when the announcement itself asks for the full strip).
    if (complet && m_deuxieme->Vue2->isVisible())
        AnnonceSuivante();
}

void MonLatte::retablirIcones()
{
    m_bandeau->RetablitIcones(0);
}

void MonLatte::effacerCadres()
{
    m_bandeau->EffaceCadres();
}

// ---------------------------------------------------------------- link to the console

void MonLatte::EcritTeleInst()
{
    m_etat.Ata = PositionTelecommande::ataAffiche(m_navigation, m_etat.Ata);
    if (m_lien.chemin().isEmpty() || !m_lien.actif())
        return;
    const FichierTelecommande::Position p = PositionTelecommande::position(m_navigation, m_etat.Ata);
    m_etat.Ata = p.ata;
    m_lien.ecrire(p);
}

// ---------------------------------------------------------------- keys and housekeeping

bool MonLatte::eventFilter(QObject* objet, QEvent* evenement)
{
    // The player is ending: nothing of its windows answers any more.
    if (m_fin.commence() && SaisieBloquee::retenir(this, objet, evenement))
        return true;
    if (evenement->type() == QEvent::KeyPress && objet->isWidgetType()
        && static_cast<QWidget*>(objet)->window() == this) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int code = ToucheVirtuelle::depuisEvenement(touche);
        // A key of the map goes no further than the window; in move mode no
        // key does. The others reach the control that has the focus.
        const bool prise = m_etat.Deplace || ClavierLecteur::action(code, false) != ActionLecteur::Aucune;
        if (prise) {
            m_actions.touche(code, touche->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void MonLatte::finirDeplacement()
{
    Ldeplace->setVisible(Ldeplace->isHidden());
    Text2->setFocus();
    m_bandeau->EnregistrePositions();
}

void MonLatte::deplacerBandeau(int dx, int dy)
{
    m_bandeau->deplacer(dx, dy);
}
void MonLatte::noterPositionBandeau()
{
    m_bandeau->notePosition();
}

void MonLatte::Souris(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton)
{
    if (m_fin.fini())
        return;
    m_actions.agir(SourisLecteur::action(cible, geste, bouton));
}

void MonLatte::SourisBouge(CibleSouris cible, QPoint)
{
    if (m_fin.fini())
        return;
    switch (cible) {
    case CibleSouris::Vue:
        // The pointer shows again; the next housekeeping tick hides it.
        Vue->setCursor(ICOFlec);
        retablirIcones();
        break;
    case CibleSouris::SENSE:
        retablirIcones();
        break;
    default:
        break; // the strip answers the pointer itself
    }
}

void MonLatte::bip(int son)
{
    Bip(m_reglages, son);
}

bool MonLatte::texteInstructeurVisible() const
{
    return !m_texteInst->TextInst->isHidden();
}

void MonLatte::basculerTexteInstructeur()
{
    m_texteInst->basculer();
}

bool MonLatte::menuComplet() const
{
    return !m_bandeau->Help->isHidden();
}

void MonLatte::basculerOptionsFilm()
{
    Frame2->setVisible(Frame2->isHidden());
    Text2->setFocus();
}

void MonLatte::marquerDeplacement()
{
    Ldeplace->setVisible(Ldeplace->isHidden());
    Ldeplace->raise();
    Text2->setFocus();
}

void MonLatte::ouvrirApercu()
{
    m_fenetres.charger<Apercu>();
}

void MonLatte::lancerInstructeur()
{
    LanceInstructeur(*this);
}

void MonLatte::lancerConcepteur()
{
    LanceDuzovodoridu(
        this, m_navigation.fichier(), [this] { EffaceTeleInst(); }, [this] { Terminer(); });
}

// ---------------------------------------------------------------- moves

void MonLatte::afficherDeplacement(bool replieMenu)
{
    m_bandeau->afficherPage(entree(m_navigation.etap()));
    if (replieMenu && !m_bandeau->Help->isHidden())
        AfficheMenu(false);
    if (!m_texteInst->TextInst->isHidden())
        m_texteInst->RafraichitTexteInst();
    Affichage();
}

void MonLatte::annoncerPause()
{
    AnnoncePause(*this);
}

void MonLatte::fermerPause()
{
    FenetresLecteur::Decharge(m_fenetres.fenetre<Pause>());
}

void MonLatte::encadrer(NavigationCours::Mouvement mouvement)
{
    (mouvement == NavigationCours::Mouvement::Suivante ? m_bandeau->Plus : m_bandeau->Moins)->setFrameShape(QFrame::Box);
}

void MonLatte::BasculeCurseur()
{
    m_etat.CuR = !m_etat.CuR;
    Vue->setCursor(m_etat.CuR ? IconE : ICOFlec);
    Text2->setFocus();
}

void MonLatte::DemandeQuitter()
{
    Timer1->stop();
    m_fenetres.charger<Quitter>()->montrer();
}

void MonLatte::afficherHeure()
{
    m_fenetres.charger<FormHeure>();
}

void MonLatte::Timer1_Timer()
{
    retablirIcones();
    m_timing.tic();
    if (m_etat.CuR)
        Vue->setCursor(IconE);
    if (m_reglages.gardeFocus && !m_etat.InhibFocus)
        Text2->setFocus();
}

// ---------------------------------------------------------------- texts, pages, second view, help

void MonLatte::chargerTexteInstructeur() { m_texteInst->ChargeTexteInst(); }
void MonLatte::chercherPage() { m_recherche->ChercherPage(); }
void MonLatte::deuxiemeVue() { m_deuxieme->DeuxiemeVue(); }
void MonLatte::aide() { m_aide->Help_Click(); }
void MonLatte::effacerAnnonce()
{
    m_bandeau->Plus->setPixmap(QPixmap());
    m_bandeau->Moins->setPixmap(QPixmap());
}
void MonLatte::compteurs(const QString& courant, const QString& total)
{
    m_bandeau->Label1->setText(courant);
    m_bandeau->Label2->setText(total);
}
void MonLatte::cacherBulle()
{
    m_bandeau->FraTTT->hide();
}
void MonLatte::cacherFilm() { Film->hide(); }
