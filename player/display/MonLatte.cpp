/*
 * Assembles the player's pieces in its constructor and then serves as their host, with most
 * handlers forwarding to the piece that owns the matter. Construction builds the controls, hands
 * the timing, trainee and end pieces their controls, and filters every key of the application.
 * Form_Load then runs start-up. An opening goes from OuvreVuzaz to OuvertureCours::choisir, then
 * ChargeEtAffiche, then AffichageLecteur::Affichage. Most entry points first ask FinLecteur, so
 * nothing starts once the player is ending. A 5-second housekeeping tick restores the strip's
 * icons, ticks timing and options, and may put the focus back on Text2.
 */
#include "MonLatte.h"
#include "AffichageImage.h"
#include "AideClavier.h"
#include "Apercu.h"
#include "BandeauLecteur.h"
#include "BarreDesTaches.h"
#include "Bip.h"
#include "ClavierLecteur.h"
#include "ConstructionLecteur.h"
#include "DossierProgramme.h"
#include "EcranProjection.h"
#include "FichierReprise.h"
#include "FiltreBoiteOuverte.h"
#include "FormHeure.h"
#include "GardePleinEcran.h"
#include "Horloge.h"
#include "LanceDuzovodoridu.h"
#include "LanceInstructeur.h"
#include "Quitter.h"
#include "RecherchePage.h"
#include "SaisieBloquee.h"
#include "SecondeVue.h"
#include "TexteBrut.h"
#include "TexteInstructeur.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QTimer>

// Members are built in declaration order, not list order. m_fenetres is declared after m_timing,
// m_fin, m_affichage, m_options and m_annoncesPause, so it is passed to them before it is
// constructed. The lambdas given to m_fin reach m_gardeEcran and m_c.Timer1, which are set only in
// the body.
MonLatte::MonLatte(const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_ouverture(m_navigation, this)
    , m_arguments(arguments)
    , m_timing(m_navigation, m_etat, m_fenetres)
    , m_stagiaires(*this, m_navigation, m_etat, m_reglages)
    , m_fin(*this, m_fenetres, m_lien, m_navigation, m_reglages, m_etat,
            {[this] { m_gardeEcran->relacher(); }, [this] { AffichageImage::abandonner(m_affichage); },
             [this] { m_c.Timer1->stop(); }})
    , m_affichage({*this, *this, m_c, m_navigation, m_etat, m_reglages, m_lien, m_fenetres, m_timing, m_stagiaires,
                   m_fin, [this] { OuvreVuzaz(); }})
    , m_options({*this, m_c, m_reglages, m_lien, m_pauses, m_etat, m_navigation, [this] { m_affichage.Affichage(); },
                 [this] { m_actions.agir(ActionLecteur::Timing); }})
    , m_annoncesPause(m_affichage, m_fenetres)
    , m_fenetres(
          {*this, m_timing, m_options, m_stagiaires, m_fin, m_pauses, m_navigation, m_reglages, [this] { Terminer(); }})
    , m_deplacements(*this, m_navigation, m_pauses)
    , m_actions(*this, m_deplacements, m_navigation, m_etat)
    , m_interrupteur(*this, m_fenetres, m_etat, m_navigation)
    , m_demarrage(*this, m_reglages, m_pauses, m_lien, m_etat)
{
    setObjectName(QStringLiteral("MonLatte"));
    setWindowTitle(DossierProgramme::nomApplication());
    // Qt does not delete the window when it closes; closeEvent runs the end sequence instead.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The starting size is given in twips and converted; placerControles later fits the controls
    // to the actual screen.
    resize(Twips::versPixels(QSize(14595, 9780)));
    // The controls must exist before the next lines hand PTiming, Label3, Istag and the strip to
    // their pieces.
    ConstructionLecteur::construire(*this);
    m_timing.definirControles(*m_c.PTiming, *m_c.Label3);
    m_stagiaires.definirMarque(*m_c.Istag);
    m_fin.definirBandeau(*m_c.bandeau);
    TexteBrut::etiquettes(this);

    m_c.Timer1 = new QTimer(this);
    m_c.Timer1->setObjectName(QStringLiteral("Timer1"));
    // The tick fires every 5000 ms but is not started here; relancerMenage starts it.
    m_c.Timer1->setInterval(5000);
    connect(m_c.Timer1, &QTimer::timeout, this, &MonLatte::Timer1_Timer);
    m_gardeEcran = new GardePleinEcran(this);

    // Every key reaches the window before the control that has the focus,
    // and while a box is open, the box's rule before the window.
    qApp->installEventFilter(this);
    new FiltreBoiteOuverte(this);
}

MonLatte::~MonLatte()
{
    // Removes the application-wide filter installed in the constructor.
    qApp->removeEventFilter(this);
}

// ---------------------------------------------------------------- start-up and end

void MonLatte::Form_Load()
{
    m_demarrage.demarrer(m_arguments);
}

void MonLatte::placerControles(const QSize& ecran)
{
    ConstructionLecteur::placerSurEcran(*this, ecran);
}

void MonLatte::montrerPleinEcran()
{
    // When pleinEcran returns false the window is shown normally; the full-screen guard is engaged
    // either way.
    if (!EcranProjection::pleinEcran(this))
        show();
    m_gardeEcran->garder();
}

void MonLatte::ouvrirCours(const QString& ligneCommande)
{
    // The command line is stored first, so the choice made in OuvreVuzaz uses it.
    m_ouverture.definirLigneCommande(ligneCommande);
    OuvreVuzaz();
}

void MonLatte::retablirTitre()
{
    setWindowTitle(DossierProgramme::nomApplication());
}

void MonLatte::closeEvent(QCloseEvent* evenement)
{
    // Closing the window runs FinLecteur's end sequence, and the close is then accepted.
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
    // CC marks this opening as asked through the strip or key N; ChargeEtAffiche clears it again.
    m_etat.CC = true;
    Bip(m_reglages, 1);
    OuvreVuzaz();
}

void MonLatte::OuvreVuzaz()
{
    // Once the player has finished, no course opens.
    if (m_fin.fini())
        return;
    m_timing.arreterSuiviTiming();
    // InhibFocus stops the housekeeping tick from pulling the focus back to Text2.
    m_etat.InhibFocus = true;

    // What is open now comes back when the opening gives no course.
    const NavigationCours::Cours avant = m_navigation.cours();
    const OuvertureCours::Choix choix = m_ouverture.choisir(m_etat.CC, m_etat.NF, avant);
    // When the choice comes without a command line, Ata is emptied.
    if (!choix.ligneCommande)
        m_etat.Ata.clear();
    // When choisir declines, the player ends only if no course file is loaded; otherwise the
    // current course stays.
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
        // CC is cleared on both paths, so it applies to one opening only.
        m_etat.CC = false;
        return;
    }
    // Only an opening not asked through Charge_Click, and only when reprendre returns true, puts
    // the restored entry on the strip's page label.
    if (!m_etat.CC && m_ouverture.reprendre())
        m_c.bandeau->afficherPage(m_navigation.entree(m_navigation.etap()));
    m_etat.CC = false;
    // The strip goes back to its FLeftAgr/FTopAgr position before the entry is shown.
    m_c.bandeau->placer(QPoint(m_c.bandeau->FLeftAgr, m_c.bandeau->FTopAgr));
    m_affichage.Affichage();
}

void MonLatte::EnregistrePage()
{
    Bip(m_reglages, 1);
    // Records the course path, the current step and today's date through FichierReprise.
    FichierReprise::ecrire(m_navigation.chemin(), m_navigation.etap(), Horloge::aujourdhui());
}

void MonLatte::Retour_Click()
{
    Bip(m_reglages, 1);
    const std::optional<FichierReprise::Lecture> l = FichierReprise::lire(m_navigation.chemin());
    // Nothing happens when no saved entry can be read or its index is outside the current course.
    if (!l || !m_navigation.dansCours(l->index))
        return;
    m_navigation.definirEtap(l->index);
    m_affichage.Affichage();
    // Going back also folds the strip to its reduced layout.
    AfficheMenu(false);
}

void MonLatte::AllerA(int index)
{
    // When allerA returns false, the screen is left as it is.
    if (m_fin.fini() || !m_navigation.allerA(index))
        return;
    m_affichage.Affichage();
}

// ---------------------------------------------------------------- keys, mouse and housekeeping

bool MonLatte::eventFilter(QObject* objet, QEvent* evenement)
{
    // The player is ending: nothing of its windows answers any more.
    if (m_fin.commence() && SaisieBloquee::retenir(this, objet, evenement))
        return true;
    // Only key presses aimed at a widget of this window are examined; keys in other windows pass
    // on untouched.
    if (evenement->type() == QEvent::KeyPress && objet->isWidgetType()
        && static_cast<QWidget*>(objet)->window() == this) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        // The key becomes a virtual key code, the form that ClavierLecteur's map is looked up by.
        const int code = ToucheVirtuelle::depuisEvenement(touche);
        // A key of the map goes no further than the window; in move mode no
        // key does. The others reach the control that has the focus.
        const bool prise = m_etat.Deplace || ClavierLecteur::action(code, false) != ActionLecteur::Aucune;
        if (prise) {
            // The key is consumed, so the focused widget never receives it.
            m_actions.touche(code, touche->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void MonLatte::Souris(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton)
{
    // Mouse gestures are ignored once the player has finished.
    if (m_fin.fini())
        return;
    // SourisLecteur turns target, gesture and button into an action, which ActionsLecteur runs
    // like the keys' actions.
    m_actions.agir(SourisLecteur::action(cible, geste, bouton));
}

void MonLatte::SourisBouge(CibleSouris cible, QPoint)
{
    if (m_fin.fini())
        return;
    switch (cible) {
    case CibleSouris::Vue:
        // The pointer shows again; the next housekeeping tick hides it.
        m_options.montrerPointeur();
        m_affichage.retablirIcones();
        break;
    case CibleSouris::SENSE: m_affichage.retablirIcones(); break;
    default:
        break; // the strip answers the pointer itself
    }
}

void MonLatte::arreterMenage()
{
    m_c.Timer1->stop();
}

void MonLatte::relancerMenage()
{
    m_c.Timer1->start();
}

void MonLatte::Timer1_Timer()
{
    m_affichage.retablirIcones();
    m_timing.tic();
    m_options.tic();
    // Each tick puts the focus on Text2 only when gardeFocus is set and InhibFocus is not.
    if (m_reglages.gardeFocus && !m_etat.InhibFocus)
        m_c.Text2->setFocus();
}

void MonLatte::DemandeQuitter()
{
    // The tick is stopped before the exit window shows; relancerMenage can restart it.
    m_c.Timer1->stop();
    m_fenetres.charger<Quitter>()->montrer();
}

// ---------------------------------------------------------------- moves

void MonLatte::afficherDeplacement(bool replieMenu)
{
    // The strip's page label shows the entry at the new step.
    m_c.bandeau->afficherPage(m_navigation.entree(m_navigation.etap()));
    // The menu is folded only when asked and when it is in its full layout, which is when Help is
    // visible.
    if (replieMenu && !m_c.bandeau->Help->isHidden())
        AfficheMenu(false);
    // The instructor text is refreshed only while it is shown.
    if (!m_c.texteInst->TextInst->isHidden())
        m_c.texteInst->RafraichitTexteInst();
    m_affichage.Affichage();
}

void MonLatte::encadrer(NavigationCours::Mouvement mouvement)
{
    // The button for the direction moved gets a box frame: Plus for Suivante, Moins for any other
    // movement.
    BandeauLecteur& b = *m_c.bandeau;
    (mouvement == NavigationCours::Mouvement::Suivante ? b.Plus : b.Moins)->setFrameShape(QFrame::Box);
}

void MonLatte::marquerDeplacement()
{
    // Ldeplace is toggled rather than simply shown, and raise keeps it above the view.
    m_c.Ldeplace->setVisible(m_c.Ldeplace->isHidden());
    m_c.Ldeplace->raise();
    m_c.Text2->setFocus();
}

void MonLatte::finirDeplacement()
{
    // The same toggle ends the mode, after which the strip's positions are saved.
    m_c.Ldeplace->setVisible(m_c.Ldeplace->isHidden());
    m_c.Text2->setFocus();
    m_c.bandeau->EnregistrePositions();
}

void MonLatte::deplacerBandeau(int dx, int dy)
{
    m_c.bandeau->deplacer(dx, dy);
}

void MonLatte::noterPositionBandeau()
{
    m_c.bandeau->notePosition();
}

// ---------------------------------------------------------------- actions handed to the pieces

void MonLatte::bip(int son)
{
    Bip(m_reglages, son);
}

bool MonLatte::texteInstructeurVisible() const
{
    return !m_c.texteInst->TextInst->isHidden();
}

void MonLatte::chargerTexteInstructeur()
{
    m_c.texteInst->ChargeTexteInst();
}

void MonLatte::basculerTexteInstructeur()
{
    m_c.texteInst->basculer();
}

bool MonLatte::menuComplet() const
{
    // The strip counts as full whenever its Help image is visible.
    return !m_c.bandeau->Help->isHidden();
}

void MonLatte::basculerOptionsFilm()
{
    m_c.Frame2->setVisible(m_c.Frame2->isHidden());
    m_c.Text2->setFocus();
}

void MonLatte::basculerCurseur()
{
    m_options.basculerCurseur();
}

void MonLatte::chercherPage()
{
    m_c.recherche->ChercherPage();
}

void MonLatte::deuxiemeVue()
{
    m_c.deuxieme->DeuxiemeVue();
}

void MonLatte::aide()
{
    m_c.aide->Help_Click();
}

void MonLatte::afficherHeure()
{
    m_fenetres.charger<FormHeure>();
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
    // The designer launcher gets the open course file and two callbacks: one clears the console
    // link through EffaceTeleInst, the other ends the player.
    LanceDuzovodoridu(
        this, m_navigation.fichier(), [this] { EffaceTeleInst(); }, [this] { Terminer(); });
}
