/*
 * Runs the instructor's console window and ties it to helper objects that share its controls and
 * layout: the follow-up display, the users, the notes pad, the timing follow-up and the command
 * keys. The constructor builds the controls and the helpers and wires menu actions and clicks to
 * them. Form_Load must run after construction to read the settings, open the user's database,
 * place the window and start the follow-up timer. Quitting and closing both let the notes finish
 * first and then reach Form_Unload, which runs once. The layout is recomputed from the built
 * places whenever the background is resized.
 */
#include "Instructeur.h"
#include "TexteBrut.h"
#include "BarreEtapes.h"
#include "CarteLecteurs.h"
#include "ChemVues.h"
#include "ConstructionInstructeur.h"
#include "ControleDonnees.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "ImageProchaineVue.h"
#include "InstanceUnique.h"
#include "ModeManuel.h"
#include "OuvreAide.h"
#include "PanneauDiagnostic.h"
#include "PanneauTexte.h"
#include "PlaceConsole.h"
#include "PlacementConsole.h"
#include "QuestionSite.h"
#include "CadreNote.h"
#include "AffichageSuivi.h"
#include "ControlesConsole.h"
#include "CommandesConsole.h"
#include "NotesServeur.h"
#include "MAJ.h"
#include "VerificationBase.h"
#include "CompteServeurConsole.h"
#include "ReglagesInstructeur.h"
#include "RechercheTexte.h"
#include "Sablier.h"
#include "SuiviTelecommande.h"
#include "SuiviTimingConsole.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#ifndef INSTRUCTEUR_VERSION_MAJEURE
// Default major version when the build defines none; it appears in the About box title.
#define INSTRUCTEUR_VERSION_MAJEURE 3
#endif

using ConstructionInstructeur::placer;
using ControlesConsole::couleurTexte;
using ControlesConsole::police;

namespace {
// Settings section holding the remote-control file, the views folder and the program name.
const QString Chemin = QStringLiteral("Chemin");

// Settings and defaults keep colours as BGR integers; this turns one into a QColor.
QColor bgr(qint64 valeur)
{
    return CouleurBGR::versQColor(valeur);
}
}

// Order matters here. The controls must exist before any helper binds to them. m_affichage comes
// before the users, the timing and the commands, which take its position, panel and drawing. The
// notes must exist before Command4 and the menu entries connect to them.
Instructeur::Instructeur(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Instructeur"));
    setWindowTitle(QStringLiteral("Instructeur"));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    // Shown beside the player without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Default bar colour, which stands until Form_Load reads the stored one.
    CB = bgr(ReglagesInstructeur::CouleurBarreDefaut);

    ConstructionInstructeur::controles(*this, *this, m_dispo, this);
    // Keeps the places as built, so each later layout starts from them instead of from the last
    // resized result.
    m_dispoDessin = m_dispo;
    connect(Frame2->Command3, &QPushButton::clicked, this, &Instructeur::Command3_Click);
    m_affichage = new AffichageSuivi({this, *this, *this, m_dispo, m_questionSite}, this);
    m_utilisateurs = new UtilisateursInstructeur(
        this, *this, *this, *m_affichage, [this] { AppliquerMarge(); }, this);
    construireNotes();
    connect(Command4, &QPushButton::clicked, m_notes.get(), &CadreNote::envoyer);
    m_verification = std::make_unique<VerificationBase>(this);
    // The timing shares the follow-up's position by pointer and draws progress through
    // m_affichage, so it sees each step without being handed it.
    m_timing = new SuiviTimingConsole({this, Frame1, Image4, Label3, Picture1, &suivi()->position(), &Info,
                                       &Utilisateur, [this](int etape) { m_affichage->DessinerProgression(etape); },
                                       m_dispo.decalageJauge},
                                      this);
    // The display and the timing refer to each other, so the timing is handed over only once it
    // exists.
    m_affichage->setTiming(m_timing);
    m_commandes = new CommandesConsole(
        {Text1, Text2, Text3, Frame3, Frame4, Frame2, LabErr, Picture1, PM},
        {[this] { m_notes->inserer(); }, [this] { Image4_Click(); }, [this] { m_affichage->EtapeSuivante(); },
         [this] { m_affichage->EtapePrecedente(); }, [this] { m_affichage->Mmanuel_Click(); },
         [this] { remplirBoites(); }, [this] { return m_affichage->chargerTexteVue(false); },
         [this] { return dechargee; }},
        *panneau(), this);
    ConstructionInstructeur::menus(*this, *m_utilisateurs, *this);
    connect(Mmanuel, &QAction::triggered, m_affichage, &AffichageSuivi::Mmanuel_Click);
    connect(MnoteInser, &QAction::triggered, m_notes.get(), &CadreNote::inserer);
    connect(MnotesVoir, &QAction::triggered, m_notes.get(), &CadreNote::voir);
    connect(MnotesEffac, &QAction::triggered, m_notes.get(), &CadreNote::effacer);
    TexteBrut::etiquettes(this);
    // Size and place are given in twips and converted to pixels; Form_Load can still move the
    // window when settings hold a position.
    resize(Twips::versPixels(PlaceConsole::TailleDessin));
    move(Twips::versPixels(QPoint(60, 510)));
    // The colour is set on Fond first, and AppliquerCouleurFond then copies Fond's colour onto the
    // other frames.
    setCouleurFond(bgr(ReglagesInstructeur::CouleurFondDefaut));
    AppliquerCouleurFond();
}

// Releases the notes before the database check, the reverse of the order in which the two members
// would otherwise be destroyed.
Instructeur::~Instructeur()
{
    m_notes.reset();
    m_verification.reset();
}

// The pad reaches the window only through these callbacks, and each callback reads the live state
// every time it is called.
void Instructeur::construireNotes()
{
    CadreNote::Hote hote;
    hote.codeProprietaire = [this] { return Data1->CodeProprietaire(); };
    hote.ata = [this] { return suivi()->position().ata; };
    hote.page = [this] { return LabNumPage->text(); };
    hote.nomUtilisateur = [this] {
        // Gives a name only for users 1 to 10 whose label exists; any other user gives an empty
        // name.
        return Utilisateur >= 1 && Utilisateur <= 10 && Util[Utilisateur] ? Util[Utilisateur]->text() : QString();
    };
    // Re-reads the site on each call. When none is stored, it asks for one and reports false if
    // the question gives none.
    hote.site = [this](QString& site) {
        sSite = QuestionSite::siteActuel(sAppNom);
        if (sSite.isEmpty() && !m_questionSite.demanderSite(this, sAppNom, sSite, [this] { return dechargee; }))
            return false;
        site = sSite;
        return true;
    };
    // Stops both timers so that neither automatic nor manual stepping moves the view while a note
    // is open.
    hote.arreterSuivi = [this] {
        suivi()->minuterie()->stop();
        modeManuel()->minuterie()->stop();
    };
    // Resuming always returns to automatic following: the manual-mode timer stays stopped.
    hote.reprendreSuivi = [this] {
        modeManuel()->minuterie()->stop();
        suivi()->minuterie()->start();
    };
    hote.retourTexte = [this] { Text1_Click(); };
    hote.montrerNotes = [this](const QString& texte) {
        // Plain, in the panel's own font: never in the previous text's style.
        panneau()->afficherAvis(texte);
        m_affichage->placerTexte(true);
    };
    m_notes = std::make_unique<CadreNote>(
        CadreNote::Controles{Frame3, Image3, Text4, Command4, Text1}, std::move(hote),
        std::make_unique<NotesServeur>([this] { return CompteServeurConsole::lire(sAppNom, this); }, this), this);
}

// ---------------------------------------------------------------- controls

// ---------------------------------------------------------------- start-up

void Instructeur::Form_Load()
{
    // When another console already holds the single-instance lock, the start-up drops it and marks
    // the run as ended, so the caller can stop.
    m_instance = std::make_unique<InstanceUnique>(ReglagesInstructeur::Application);
    if (!m_instance->premiere()) {
        m_instance.reset();
        m_termine = true;
        return;
    }
    // Held until liberer further down, around the whole loading phase.
    Sablier sablier;
    // Stopped while the settings and the database load, and started again once the users and the
    // layout are in place.
    suivi()->minuterie()->stop();
    suivi()->setManuel(false);
    Lman->hide();
    hide();

    // Every run setting comes from this single read; the colours are applied at once through Fond.
    const ReglagesInstructeur r = ReglagesInstructeur::lire(DossierProgramme::windows());
    Utilisateur = r.utilisateur;
    Marge = r.marge;
    BD = r.bd;
    m_timing->ST = false;
    panneau()->setTaillePolice(r.tailleFont);
    setCouleurFond(r.couleurFond);
    CB = r.couleurBarre;
    AppliquerCouleurFond();
    Cheminvue = r.cheminVue;
    Info = r.info;
    Minfo->setChecked(Info);
    suivi()->setTeleInst(r.teleInst);

    Dialogues& dialogues = Dialogues::courant();
    // There are three cases. With no database and unreadable settings, nothing happens. With no
    // database otherwise, this is a first start: the user is warned and asked to configure users.
    // With a database, it is opened and a failed refresh is reported with its number and message.
    if (BD.isEmpty() && r.reglagesTenus) {
        // The user's database is in settings that could not be read: no first start.
    } else if (BD.isEmpty()) {
        dialogues.message(this, QStringLiteral("Il faudra sélectionner un utilisateur"), QStringLiteral("Attention"),
                          Dialogues::Icone::Aucune);
        if (const auto echec = m_utilisateurs->ConfigurerUtilisateurs())
            m_utilisateurs->signalerEchec(*echec);
    } else {
        m_affichage->ouvrirData1(BD);
        if (!Data1->rafraichir())
            m_utilisateurs->signalerEchec({Data1->erreur().numeroJet(), Data1->erreur().message});
    }

    // Uses the stored position only when the settings hold one; otherwise the placement lays the
    // window out through DisposerFenetre.
    PlacementConsole::appliquer(this, r.positionStockee ? std::optional(Twips::versPixels(r.position)) : std::nullopt,
                                [this](QRect zone) { DisposerFenetre(zone); });
    // Users must be loaded before the title can read a user's name.
    m_utilisateurs->ChargerUtilisateurs();
    // A user in settings that could not be read is no missing user.
    if (Utilisateur >= 1 && Utilisateur <= UtilisateursConsole::NombreMax)
        setWindowTitle(QStringLiteral("Instructeur (") + m_utilisateurs->nomUtilisateur(Utilisateur) + u')');
    else if (!r.reglagesTenus)
        m_utilisateurs->signalerEchec({340, QString()});
    ActualiserAffichage();

    // Lays the window out again through DisposerFenetre whenever the monitor follow-up reports a
    // new zone.
    PlacementConsole::suivreMoniteurs(this, [this](QRect zone) { DisposerFenetre(zone); });

    sablier.liberer();
    suivi()->minuterie()->start();

    sAppNom = ReglagesInstructeur::lireAppNom();
    // Repeats until a name is given. A cancelled question gives an empty name through value_or,
    // and each answer is written, the empty one included.
    while (sAppNom.isEmpty()) {
        sAppNom = dialogues
                      .saisie(this, QStringLiteral("Nom du Programmes Vuzaz"), QStringLiteral("S'il vous plait"),
                              QStringLiteral("Tavelinx"))
                      .value_or(QString());
        ReglagesInstructeur::ecrit(Chemin, QStringLiteral("Appnom"), sAppNom);
    }
    // The site depends on the program name, so it can only be read here.
    sSite = QuestionSite::siteActuel(sAppNom);
}

// ---------------------------------------------------------------- exit

void Instructeur::Mquitter_Click()
{
    // When a note is still open, the pad keeps this method and calls it again once the note is
    // done; quitting resumes from there.
    if (!m_notes->laisserFinir([this] { Mquitter_Click(); }))
        return;
    // Only this path stores the exit settings; the window position is stored in twips.
    ReglagesInstructeur::ecrireSortie(panneau()->taillePolice(), Utilisateur, Marge, Info,
                                      QPoint(Twips::depuisPixels(x()), Twips::depuisPixels(y())));
    close();
}

void Instructeur::closeEvent(QCloseEvent* evenement)
{
    // After unloading, the notes are no longer consulted. Otherwise the close is refused until the
    // pad finishes and calls close() again.
    if (!dechargee && !m_notes->laisserFinir([this] { close(); }))
        return evenement->ignore();
    Form_Unload();
    evenement->accept();
}

void Instructeur::Form_Unload()
{
    // The guard makes unloading happen once, even when both quitting and the close event lead
    // here.
    if (dechargee)
        return;
    dechargee = true;
    // These are QPointers, so windows that were already closed and deleted read as null and are
    // skipped.
    for (QWidget* f : std::initializer_list<QWidget*>{FenChemVues, m_utilisateurs->fenetreConfiguration(), FenMAJ})
        if (f)
            f->close();
    m_timing->fermer();
    m_affichage->arreter();
    Data1->fermerDerriere();
    m_instance.reset();
    m_termine = true;
    // The program's end is signalled only after the database is closed and the instance lock is
    // released.
    Q_EMIT programmeTermine();
}

QString Instructeur::fichierTMPI()
{
    return ImageProchaineVue::fichierTMPI();
}

// ---------------------------------------------------------------- "&Fichiers"

void Instructeur::Minst_Click()
{
    // Starts the file dialog in the folder of the stored path, found by dropping its last 15
    // characters. A path that short or shorter leaves only the bare file name.
    const QString stocke = ReglagesInstructeur::lit(Chemin, QStringLiteral("TeleInst"));
    QString depart = QStringLiteral("Instructeur.txt");
    if (!stocke.isEmpty()) {
        const QString dossier = versNatif(stocke.left(std::max<qsizetype>(0, stocke.size() - 15)));
        if (!dossier.isEmpty())
            depart = QDir(dossier).filePath(depart);
    }
    const QString choisi = Dialogues::courant().ouvrirFichier(
        this, QStringLiteral("Séléctionner le fichier télécommandé par le programme ''Vuzaz''"), depart,
        QStringLiteral("(Instructeur.txt)|Instruct*.txt|Fichier Instructeur"));
    if (choisi.isEmpty())
        return;
    // Stores the Windows form of the chosen path when the conversion gives one, and the native
    // path otherwise.
    const QString windows = versWindows(choisi);
    ReglagesInstructeur::ecrit(Chemin, QStringLiteral("TeleInst"), windows.isEmpty() ? choisi : windows);
    // Re-reads the value from the settings so the follow-up gets exactly what was stored.
    suivi()->setTeleInst(ReglagesInstructeur::lit(Chemin, QStringLiteral("TeleInst")));
}

void Instructeur::Mc_Click()
{
    // FenChemVues lets Form_Unload close this modal dialog while it is open; the QPointer reads
    // null once the dialog is deleted.
    auto* dialogue = new ChemVues(Cheminvue, windowIcon(), this);
    FenChemVues = dialogue;
    if (dialogue->exec() == QDialog::Accepted)
        Cheminvue = dialogue->cheminVue();
    delete dialogue;
    // Written even when the dialog is cancelled, in which case the unchanged path is stored again.
    ReglagesInstructeur::ecrit(Chemin, QStringLiteral("CheminVue"), Cheminvue);
    m_affichage->AfficherProchaineVue();
}

void Instructeur::Mabout_Click()
{
    Dialogues::courant().message(
        this, QStringLiteral("Console de l'instructeur Tavelinx, version de mars 2026, par l'équipe Tavelinx."),
        QStringLiteral("Instructeur (Version %1)").arg(INSTRUCTEUR_VERSION_MAJEURE), Dialogues::Icone::Information);
}

void Instructeur::Mreset_Click()
{
    Dialogues::courant().message(
        this,
        QStringLiteral("Pour réinitialiser ce programme si son fonctionnement semble bizarre:\r\n"
                       "- Quittez ce programme.\r\n"
                       "- Ouvrez le programme Duzovodoridu.\r\n"
                       "- Appuyez dans ce programme sur le bouton ''Reset''"),
        QStringLiteral(" Information pour la ré-initialisation"), Dialogues::Icone::Information);
}

void Instructeur::MAIDE_Click()
{
    OuvreAide(QStringLiteral("Instructeur"), this);
}

// ---------------------------------------------------------------- window

void Instructeur::DisposerFenetre(QRect zone)
{
    // The work area of the screen: the window's frame covers it and can still be moved.
    if (zone.isNull())
        zone = Ecran::zoneDeTravail(screen());
    // The frame's margins are removed so that the outer frame, not the client area, fits the zone.
    const QMargins cadre = PlacementConsole::bords(this);
    // Cleared while the geometry changes so the resize filter does not lay out for an intermediate
    // size. The single layout is done here for the expected background, which is the window less
    // the menu bar's height.
    m_disposee = false;
    setWindowState(Qt::WindowNoState);
    setGeometry(zone.marginsRemoved(cadre));
    // The background as it will be once the window has that size.
    disposerPour(zone.marginsRemoved(cadre).size() - QSize(0, menuBar()->sizeHint().height()));
    m_disposee = true;
}

void Instructeur::disposerPour(QSize fond)
{
    // The clock's box holds the widest time of its font.
    m_dispo.redisposer(m_dispoDessin, Twips::depuisPixels(fond.width()), Twips::depuisPixels(fond.height()), Marge,
                       ReglagesInstructeur::MargeMin, [](double points) {
                           // Passes a measure by font size, so the layout can size the clock box
                           // for any point size it tries.
                           return DispositionInstructeur::tailleTexte(police(QStringLiteral("Arial"), points, true), 0,
                                                                      {QStringLiteral("88:88")});
                       });
    ConstructionInstructeur::disposer(*this, m_dispo);
}

QColor Instructeur::couleurFond() const
{
    return Fond->palette().color(QPalette::Window);
}

void Instructeur::setCouleurFond(const QColor& couleur)
{
    ControlesConsole::couleurFond(Fond, couleur);
}

void Instructeur::AppliquerCouleurFond()
{
    const QColor c = couleurFond();
    // Copies Fond's colour onto the frames and labels that do not inherit it.
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Frame4, Label1, Label2, Picture1})
        ControlesConsole::couleurFond(w, c);
}

void Instructeur::AppliquerMarge()
{
    // Keeps the margin between MargeMin and the most the current layout allows. A margin above
    // that maximum is lowered to it, and changerMarge then stores the lowered value.
    Marge = std::clamp(Marge, ReglagesInstructeur::MargeMin, m_dispo.margeMax(ReglagesInstructeur::MargeMin));
    m_dispo.appliquerMarge(Marge);
    // The margin strip is shown and both it and the text are placed at the layout's new positions.
    TMarge->show();
    placer(Text1, m_dispo.text1);
    placer(TMarge, m_dispo.tMarge);
}

void Instructeur::changerMarge(int ecart)
{
    // Each step is 100 twips. A step of 0, from any key other than plus or minus, only re-clamps
    // the margin and stores it again.
    Marge += ecart;
    AppliquerMarge();
    // The strip shows the margin only by its place, so any text typed into it is cleared.
    TMarge->clear();
    ReglagesInstructeur::ecrireMarge(Utilisateur, Marge);
}

void Instructeur::MargePlus_Click()
{
    changerMarge(100);
}

void Instructeur::MargeMoins_Click()
{
    changerMarge(-100);
}

void Instructeur::TMarge_KeyDown(int codeTouche)
{
    // Plus and minus on the keypad change the margin by 100 twips; any other key changes it by 0.
    changerMarge(codeTouche == VK::ADD ? 100 : codeTouche == VK::SUBTRACT ? -100 : 0);
}

void Instructeur::McouleurF_Click()
{
    const std::optional<QColor> c = Dialogues::courant().choisirCouleur(this, couleurFond());
    if (!c)
        return;
    setCouleurFond(*c);
    AppliquerCouleurFond();
    ReglagesInstructeur::ecrireCouleurFond(*c);
}

void Instructeur::McouleurB_Click()
{
    const std::optional<QColor> c = Dialogues::courant().choisirCouleur(this, CB);
    if (!c)
        return;
    CB = *c;
    ReglagesInstructeur::ecrireCouleurBarre(CB);
    // Redraws the progress bar in the new colour at the current step.
    m_affichage->DessinerProgression(EtatSuivi::etapeBarre(suivi()->position().etape));
}

void Instructeur::Minfo_Click()
{
    Info = Minfo->isChecked();
}

void Instructeur::Image3_Click()
{
    Frame3->hide();
    Frame4->show();
}

void Instructeur::Image4_Click()
{
    const QString& ata = suivi()->position().ata;
    // The timing dialog opens only when the position's ata is neither empty nor that one value.
    if (!ata.isEmpty() && ata != u"Hello")
        AfficherConfigTiming();
}

void Instructeur::Label4_Click()
{
    ActualiserAffichage();
}

void Instructeur::Command3_Click()
{
    Frame2->hide();
}

bool Instructeur::eventFilter(QObject* objet, QEvent* evenement)
{
    // The layout follows the room the window really gets (a window
    // manager's frame and choice, a maximised window, another monitor).
    if (objet == Fond && evenement->type() == QEvent::Resize && m_disposee)
        disposerPour(Fond->size());
    else if (evenement->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        // Left-button releases on these widgets act as their clicks.
        if (objet == Image3)
            Image3_Click();
        else if (objet == Image4)
            Image4_Click();
        else if (objet == Label4)
            Label4_Click();
        else if (objet == Text1->viewport())
            Text1_Click();
    } else if (objet == Text4 && evenement->type() == QEvent::KeyPress
               && static_cast<QKeyEvent*>(evenement)->key() == Qt::Key_Escape) {
        // Escape in the note text sends the note and is consumed.
        m_notes->envoyer();
        return true;
    } else if (objet == TMarge && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        // Tab and Backtab pass through so that focus can still leave the strip.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false;
        // The key is turned into a virtual-key code before being handled.
        TMarge_KeyDown(ToucheVirtuelle::depuisEvenement(touche));
        return true; // the strip shows the margin, never text
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- the database

void Instructeur::VerifierBase()
{
    // Only one check runs at a time; a second request beeps and does nothing.
    if (m_verification->occupe()) {
        Dialogues::courant().bip();
        return;
    }
    // The name is captured before the database is closed, so reopening it uses the same database.
    const QString nomBase = Data1->nomBase();
    m_notes->montrerVerification();
    VerificationBase::Rappels rappels;
    rappels.resultat = [this](const QString& texte) { m_notes->resultatVerification(texte); };
    rappels.fermerBase = [this] {
        texteVue()->fermer();
        Data1->fermer();
    };
    rappels.rouvrirBase = [this, nomBase] { m_affichage->ouvrirData1(nomBase); };
    m_verification->verifier(nomBase, sAppNom, std::move(rappels));
}

void Instructeur::MMAJ_Click()
{
    // Only one update window can be open at a time.
    if (FenMAJ)
        return;
    const QString nomBase = Data1->nomBase();
    // The text reader and the database are closed before the update window takes the database.
    texteVue()->fermer();
    Data1->fermer();
    auto* fenetre = new MAJ(nomBase, Utilisateur, this);
    // The window deletes itself on close, and FenMAJ then reads null, so another update can start.
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    FenMAJ = fenetre;
    // When the update window returns, the same database is reopened and the console is shown
    // again; the console stays hidden while the update window is open.
    connect(fenetre, &MAJ::retour, this, [this, nomBase] {
        m_affichage->ouvrirData1(nomBase);
        show();
    });
    hide();
    fenetre->show();
}

void Instructeur::AfficherConfigTiming()
{
    m_timing->AfficherConfigTiming();
}
