#include "Instructeur.h"
#include "TexteBrut.h"
#include "BarreEtapes.h"
#include "BasesUtilisateur.h"
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "ChemVues.h"
#include "ConfigUtil.h"
#include "ConstructionInstructeur.h"
#include "ControleDonnees.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "DerouleManuel.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "Horloge.h"
#include "ImageProchaineVue.h"
#include "InstanceUnique.h"
#include "ListeFichiers.h"
#include "ModeManuel.h"
#include "NombreFichier.h"
#include "OuvreAide.h"
#include "PanneauDiagnostic.h"
#include "PanneauTexte.h"
#include "PlaceConsole.h"
#include "ProchaineVue.h"
#include "QuestionSite.h"
#include "ReactionEchec.h"
#include "CadreNote.h"
#include "CaseElidee.h"
#include "ControlesConsole.h"
#include "CommandesConsole.h"
#include "NotesServeur.h"
#include "MAJ.h"
#include "VerificationBase.h"
#include "CompteServeurConsole.h"
#include "Horloge.h"
#include "ReglagesInstructeur.h"
#include "RechercheTexte.h"
#include "ReglagesRegistre.h"
#include "Sablier.h"
#include "ServeurVuzaz.h"
#include "SuiviCours.h"
#include "SuiviTelecommande.h"
#include "SuiviTimingConsole.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"
#include "UtilisateursConsole.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>

#ifndef INSTRUCTEUR_VERSION_MAJEURE
#define INSTRUCTEUR_VERSION_MAJEURE 3
#endif

using ConstructionInstructeur::placer;
using ControlesConsole::couleurTexte;
using ControlesConsole::police;

namespace {
const QString Chemin = QStringLiteral("Chemin");
// Off the window: where an empty text panel goes.
constexpr int GaucheHorsVue = 40000;
// How long a busy text database is waited for.
constexpr int AttenteBaseMs = 200;

QColor bgr(qint64 valeur)
{
    return CouleurBGR::versQColor(valeur);
}

// A menu entry's caption shown as typed ("&" is no shortcut mark there).
QString libelle(const QString& nom)
{
    QString l = nom;
    return l.replace(u'&', QStringLiteral("&&"));
}
QString depuisLibelle(const QString& libelle)
{
    QString n = libelle;
    return n.replace(QStringLiteral("&&"), QStringLiteral("&"));
}
}

Instructeur::Instructeur(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Instructeur"));
    setWindowTitle(QStringLiteral("Instructeur"));
    setWindowIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
    // Shown beside the player without taking the keyboard from it.
    setAttribute(Qt::WA_ShowWithoutActivating);
    CB = bgr(ReglagesInstructeur::CouleurBarreDefaut);

    Data1 = new ControleDonnees(BaseTexte::Acces::LectureSeule, AttenteBaseMs, this);
    Data1->setObjectName(QStringLiteral("Data1"));
    m_texteVue = new RechercheTexte(AttenteBaseMs, this);
    connect(m_texteVue, &RechercheTexte::lue, this, [this](quint64, const ControleDonnees::Lecture& lecture) {
        m_sablierTexte.reset();
        if (!m_dechargee) {
            Data1->adopter(lecture);
            texteLu();
        }
    });

    m_suivi = new SuiviTelecommande(this);
    m_suivi->setEnPause([this] { return isMinimized(); });
    connect(m_suivi, &SuiviTelecommande::tictac, this, &Instructeur::debutTick);
    connect(m_suivi, &SuiviTelecommande::lignesLues, this, &Instructeur::lignesLues);
    connect(m_suivi, &SuiviTelecommande::nouvelleVue, this, &Instructeur::changementDeVue);
    connect(m_suivi, &SuiviTelecommande::echec, this, [this](int numero) { erreurTick(numero); });
    connect(m_suivi, &SuiviTelecommande::modeManuel, this,
            [this](bool manuel, SuiviTelecommande::Raison raison) { changementDeMode(manuel, int(raison)); });
    m_modeManuel = new ModeManuel(this);
    connect(m_modeManuel->minuterie(), &QTimer::timeout, this, &Instructeur::Timer2_Timer);
    m_imageSuivante = new ImageProchaineVue(this);
    connect(m_imageSuivante, &ImageProchaineVue::image, this, &Instructeur::afficherImage3);

    ConstructionInstructeur::controles(*this, *this, m_dispo, this);
    m_dispoDessin = m_dispo;
    connect(Frame2->Command3, &QPushButton::clicked, this, &Instructeur::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Instructeur::Command4_Click);
    construireNotes();
    m_verification = std::make_unique<VerificationBase>(this);
    m_panneau = new PanneauTexte(Text1, this);
    m_timing = new SuiviTimingConsole({this, Frame1, Image4, Label3, Picture1, &m_suivi->position(), &Info,
                                       &Utilisateur, [this](int etape) { DessinerProgression(etape); }},
                                      this);
    m_commandes = new CommandesConsole({Text1, Text2, Text3, Frame3, Frame4, Frame2, LabErr, Picture1, PM, Frame1},
                                       {[this] { MnoteInser_Click(); }, [this] { Image4_Click(); },
                                        [this] { EtapeSuivante(); }, [this] { EtapePrecedente(); },
                                        [this] { Mmanuel_Click(); }, [this] { remplirBoites(); },
                                        [this] { return chargerTexteVue(false); }, [this] { return m_dechargee; }},
                                       *m_panneau, this);
    ConstructionInstructeur::menus(*this, *this);
    TexteBrut::etiquettes(this);
    resize(Twips::versPixels(QSize(11190, 8550)));
    move(Twips::versPixels(QPoint(60, 510)));
    setCouleurFond(bgr(ReglagesInstructeur::CouleurFondDefaut));
    AppliquerCouleurFond();
}

Instructeur::~Instructeur()
{
    m_notes.reset();
    m_verification.reset();
    m_sablierTexte.reset();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void Instructeur::construireNotes()
{
    CadreNote::Hote hote;
    hote.codeProprietaire = [this] { return Data1->CodeProprietaire(); };
    hote.ata = [this] { return m_suivi->position().ata; };
    hote.page = [this] { return LabNumPage->text(); };
    hote.nomUtilisateur = [this] {
        return Utilisateur >= 1 && Utilisateur <= 10 && Util[Utilisateur] ? Util[Utilisateur]->text() : QString();
    };
    hote.site = [this](QString& site) {
        sSite = QuestionSite::siteActuel(sAppNom);
        if (sSite.isEmpty() && !m_questionSite.demanderSite(this, sAppNom, sSite, [this] { return m_dechargee; }))
            return false;
        site = sSite;
        return true;
    };
    hote.arreterSuivi = [this] {
        m_suivi->minuterie()->stop();
        m_modeManuel->minuterie()->stop();
    };
    hote.reprendreSuivi = [this] {
        m_modeManuel->minuterie()->stop();
        m_suivi->minuterie()->start();
    };
    hote.retourTexte = [this] { Text1_Click(); };
    hote.montrerNotes = [this](const QString& texte) {
        // Plain, in the panel's own font: never in the previous text's style.
        m_panneau->afficherAvis(texte);
        m_dispo.text1.moveLeft(Marge + 120);
        placer(Text1, m_dispo.text1);
        TMarge->show();
    };
    m_notes = std::make_unique<CadreNote>(
        CadreNote::Controles{Frame3, Image3, Text4, Command4, Text1}, std::move(hote),
        std::make_unique<NotesServeur>([this] { return CompteServeurConsole::lire(sAppNom, this); }, this), this);
}

// ---------------------------------------------------------------- controls

int Instructeur::hauteurEcranTwips() const
{
    return Ecran::tailleTwips().height();
}

// ---------------------------------------------------------------- start-up

void Instructeur::Form_Load()
{
    m_instance = std::make_unique<InstanceUnique>(ReglagesInstructeur::Application);
    if (!m_instance->premiere()) {
        m_instance.reset();
        m_termine = true;
        return;
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_suivi->minuterie()->stop();
    m_suivi->setManuel(false);
    Lman->hide();
    hide();

    const ReglagesInstructeur r = ReglagesInstructeur::lire(DossierProgramme::windows());
    Utilisateur = r.utilisateur;
    Marge = r.marge;
    BD = r.bd;
    m_timing->ST = false;
    m_panneau->setTaillePolice(r.tailleFont);
    setCouleurFond(r.couleurFond);
    CB = r.couleurBarre;
    AppliquerCouleurFond();
    Cheminvue = r.cheminVue;
    Info = r.info;
    Minfo->setChecked(Info);
    m_suivi->setTeleInst(r.teleInst);

    Dialogues& dialogues = Dialogues::courant();
    if (BD.isEmpty()) {
        dialogues.message(this, QStringLiteral("Il faudra sélectionner un utilisateur"), QStringLiteral("Attention"),
                          Dialogues::Icone::Aucune);
        if (const auto echec = ConfigurerUtilisateurs())
            signalerEchec(*echec);
    } else {
        ouvrirData1(BD);
        if (!Data1->rafraichir())
            signalerEchec({Data1->erreur().numeroJet(), Data1->erreur().message});
    }

    show();
    DisposerFenetre();
    ChargerUtilisateurs();
    if (Utilisateur < 1 || Utilisateur > UtilisateursConsole::NombreMax)
        signalerEchec({340, QString()});
    else
        setWindowTitle(QStringLiteral("Instructeur (") + nomUtilisateur(Utilisateur) + u')');
    ActualiserAffichage();

    PlaceConsole::appliquer(this, r.positionStockee ? std::optional(Twips::versPixels(r.position)) : std::nullopt,
                            [this](QRect zone) { DisposerFenetre(zone); });

    QGuiApplication::restoreOverrideCursor();
    m_suivi->minuterie()->start();

    sAppNom = ReglagesInstructeur::lit(Chemin, QStringLiteral("AppNom"));
    while (sAppNom.isEmpty()) {
        sAppNom = dialogues
                      .saisie(this, QStringLiteral("Nom du Programmes Vuzaz"), QStringLiteral("S'il vous plait"),
                              QStringLiteral("Tavelinx"))
                      .value_or(QString());
        ReglagesInstructeur::ecrit(Chemin, QStringLiteral("Appnom"), sAppNom);
    }
    sSite = QuestionSite::siteActuel(sAppNom);
}

void Instructeur::signalerEchec(const EchecInstructeur& echec)
{
    QString texte, titre = QStringLiteral("Erreur insoluble");
    if (echec.numero == 340) {
        texte = QStringLiteral("Allez séléctionner un utilisateur (En le créant le cas échéant).");
        titre = QStringLiteral("Initialisation du programme");
    } else if (echec.numero == 53) {
        texte = QStringLiteral("Cela ne fonctionne pas car le chemin ") + DossierProgramme::windows()
            + QStringLiteral(" n'existe pas!");
    } else {
        texte = QStringLiteral("Cela ne fonctionne pas car...") + echec.description;
    }
    Dialogues::courant().message(this, texte, titre, Dialogues::Icone::Aucune);
}

// ---------------------------------------------------------------- exit

void Instructeur::Mquitter_Click()
{
    ReglagesInstructeur::ecrireSortie(m_panneau->taillePolice(), Utilisateur, Marge, Info,
                                      QPoint(Twips::depuisPixels(x()), Twips::depuisPixels(y())));
    close();
}

void Instructeur::closeEvent(QCloseEvent* evenement)
{
    Form_Unload();
    evenement->accept();
}

void Instructeur::Form_Unload()
{
    if (m_dechargee)
        return;
    m_dechargee = true;
    for (QWidget* f : std::initializer_list<QWidget*>{FenChemVues, FenConfigUtil, FenMAJ})
        if (f)
            f->close();
    m_timing->fermer();
    m_suivi->arreter();
    m_modeManuel->minuterie()->stop();
    m_imageSuivante->arreter();
    m_texteVue->fermer();
    m_sablierTexte.reset();
    Data1->fermer();
    m_instance.reset();
    m_termine = true;
    Q_EMIT programmeTermine();
}

QString Instructeur::fichierTMPI()
{
    return ImageProchaineVue::fichierTMPI();
}

// ---------------------------------------------------------------- "&Fichiers"

void Instructeur::Minst_Click()
{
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
    const QString windows = versWindows(choisi);
    ReglagesInstructeur::ecrit(Chemin, QStringLiteral("TeleInst"), windows.isEmpty() ? choisi : windows);
    m_suivi->setTeleInst(ReglagesInstructeur::lit(Chemin, QStringLiteral("TeleInst")));
}

void Instructeur::Mc_Click()
{
    auto* dialogue = new ChemVues(Cheminvue, windowIcon(), this);
    FenChemVues = dialogue;
    if (dialogue->exec() == QDialog::Accepted)
        Cheminvue = dialogue->cheminVue();
    delete dialogue;
    ReglagesInstructeur::ecrit(Chemin, QStringLiteral("CheminVue"), Cheminvue);
    AfficherProchaineVue();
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
    // The work area of the screen: the window covers it and can still be moved.
    if (zone.isNull())
        zone = Ecran::zoneDeTravail(screen());
    const QMargins cadre(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    m_disposee = false;
    setWindowState(Qt::WindowNoState);
    setGeometry(zone.marginsRemoved(cadre));
    disposerPour(zone.size());
    m_disposee = true;
}

void Instructeur::disposerPour(QSize pixels)
{
    // The clock's box holds the widest time of its font.
    m_dispo.redisposer(m_dispoDessin, Twips::depuisPixels(pixels.width()), Twips::depuisPixels(pixels.height()),
                       hauteurEcranTwips(), Marge, ReglagesInstructeur::MargeMin, [](double points) {
                           return DispositionInstructeur::tailleTexte(police(QStringLiteral("Arial"), points, true), 0,
                                                                      {QStringLiteral("88:88")});
                       });
    ConstructionInstructeur::disposer(*this, m_dispo);
}

void Instructeur::resizeEvent(QResizeEvent* evenement)
{
    QMainWindow::resizeEvent(evenement);
    // The layout follows the size the window really gets (a window
    // manager's choice, a maximised window, another monitor).
    if (m_disposee)
        disposerPour(frameGeometry().size());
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
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Frame4, Label1, Label2, Picture1})
        ControlesConsole::couleurFond(w, c);
}

void Instructeur::ActualiserAffichage()
{
    if (Utilisateur >= 1 && Utilisateur <= UtilisateursConsole::NombreMax)
        Frame1->setTitle(nomUtilisateur(Utilisateur));
    m_panneau->charger(Data1->champ(QStringLiteral("Texte")));
    if (m_panneau->ajuster())
        PlacerTexte();
    PlacerTexte();
    const QString nomBase = Data1->nomBase().toUpper();
    const QChar lecteur = nomBase.isEmpty() ? QChar() : nomBase.front();
    const bool local = lecteur == u'C' || lecteur == u'D';
    Image2->setVisible(local);
    Image1->setVisible(!local);
}

void Instructeur::AppliquerMarge()
{
    Marge = std::clamp(Marge, ReglagesInstructeur::MargeMin, m_dispo.margeMax(ReglagesInstructeur::MargeMin));
    m_dispo.appliquerMarge(Marge, hauteurEcranTwips());
    TMarge->show();
    placer(Text1, m_dispo.text1);
    placer(TMarge, m_dispo.tMarge);
}

void Instructeur::changerMarge(int ecart)
{
    Marge += ecart;
    AppliquerMarge();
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
    DessinerProgression(ReglagesInstructeur::entier(m_suivi->position().etape).value_or(0));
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
    const QString& ata = m_suivi->position().ata;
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

void Instructeur::Command4_Click()
{
    EnvoyerNote();
}

bool Instructeur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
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
        EnvoyerNote();
        return true;
    } else if (objet == TMarge && evenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab)
            return false;
        TMarge_KeyDown(ToucheVirtuelle::depuisEvenement(touche));
        return true; // the strip shows the margin, never text
    }
    return QMainWindow::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- users

QString Instructeur::nomUtilisateur(int n) const
{
    if (n < 1 || n > UtilisateursConsole::NombreMax)
        return QString();
    return depuisLibelle(Util[n]->text());
}

void Instructeur::ChargerUtilisateurs()
{
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        const QString nom = UtilisateursConsole::lit(QStringLiteral("Nom"), n);
        Util[n]->setText(libelle(nom));
        Util[n]->setVisible(!nom.isEmpty());
    }
    Utilisateur = ReglagesInstructeur::lireUtilisateur();
    Util_Click(Utilisateur);
}

bool Instructeur::Util_Click(int index)
{
    if (index < 1 || index > UtilisateursConsole::NombreMax)
        return false;
    Util[index]->setChecked(true);
    Utilisateur = index;
    ReglagesInstructeur::ecrit(UtilisateursConsole::Section, QStringLiteral("Utilisateur"), QString::number(index));
    setWindowTitle(QStringLiteral("Instructeur (") + nomUtilisateur(index) + u')');
    Marge = ReglagesInstructeur::lireMarge(index);
    AppliquerMarge();
    if (BasesUtilisateur(index).surReseau())
        OuvrirBaseReseau();
    else
        OuvrirBaseLocale();
    m_panneau->charger(Data1->champ(QStringLiteral("Texte")));
    PlacerTexte();
    m_panneau->ajuster();
    m_suivi->setVueDavant(QString());
    return true;
}

void Instructeur::Mutil_Click()
{
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n)
        Util[n]->setChecked(false);
}

void Instructeur::UtilConfig_Click()
{
    auto* dialogue = new ConfigUtil(this);
    FenConfigUtil = dialogue;
    dialogue->exec();
    delete dialogue;
    ChargerUtilisateurs();
}

std::optional<EchecInstructeur> Instructeur::ConfigurerUtilisateurs()
{
    if (!File1->setChemin(DossierProgramme::windows()))
        return EchecInstructeur{53, QStringLiteral("Fichier introuvable")};
    File1->rafraichir();
    QStringList fichiers;
    for (int i = 0; i < File1->count(); ++i)
        fichiers << File1->item(i)->text();
    if (UtilisateursConsole::configurer(File1->chemin(), fichiers) == 0) {
        Dialogues::courant().message(this, UtilisateursConsole::MessagePasDeBase, UtilisateursConsole::TitrePasDeBase,
                                     Dialogues::Icone::Information);
        return std::nullopt;
    }
    ChargerUtilisateurs();
    return std::nullopt;
}

void Instructeur::Mconfigauto_Click()
{
    if (const auto echec = ConfigurerUtilisateurs())
        signalerEchec(*echec);
}

void Instructeur::OublierBase()
{
    const int n = Utilisateur;
    if (n == 0)
        return;
    BasesUtilisateur(n).oublier();
    MbdLoc->setChecked(false);
    MbdRes->setChecked(false);
    Dialogues::courant().message(this, QStringLiteral("Allez sélectionner une nouvelle base de donnée"),
                                 QStringLiteral("Il n'y a plus d'information Base de donnée"),
                                 Dialogues::Icone::Information);
}

void Instructeur::ouvrirData1(const QString& chemin)
{
    // A text on its way from the base left behind never shows, and the
    // base is left by every connection at once.
    m_texteVue->fermer();
    m_sablierTexte.reset();
    Data1->setNomBase(chemin);
}

void Instructeur::ouvrirBase(bool reseau)
{
    const int n = Utilisateur;
    const BasesUtilisateur bases(n);
    auto ouvrir = [&](const QString& chemin, const std::optional<QString>& choisi) {
        ouvrirData1(chemin);
        Data1->rafraichir();
        bases.noterOuverture(reseau, Data1->nomBase(), choisi);
        ActualiserAffichage();
    };

    if (const std::optional<QString> retenue = bases.baseRetenue(reseau)) {
        ouvrir(*retenue, std::nullopt);
        return;
    }

    const QString titre = reseau ? QStringLiteral("Séléctionner la base de données Réseau pour ")
                                 : QStringLiteral("Séléctionner la base de données (Disque Local) pour ");
    if (const std::optional<QString> dossier = bases.dossierDerniere())
        m_dossierCD = *dossier;
    const QString choisi = Dialogues::courant().ouvrirFichier(this, titre + nomUtilisateur(n), m_dossierCD,
                                                              QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    if (choisi.isEmpty())
        return;
    m_dossierCD = QFileInfo(choisi).absolutePath();
    const QString windows = versWindows(choisi);
    const QString chemin = windows.isEmpty() ? choisi : windows;
    ouvrir(chemin, chemin);
}

void Instructeur::OuvrirBaseLocale()
{
    ouvrirBase(false);
}

void Instructeur::OuvrirBaseReseau()
{
    ouvrirBase(true);
}

void Instructeur::Mfich_Click()
{
    if (Utilisateur == 0) {
        Dialogues::courant().message(this, QStringLiteral("Pas d'utilisateur sélectionné"),
                                     QStringLiteral("Configuration"), Dialogues::Icone::Information);
        return;
    }
    const BasesUtilisateur::Marques marques = BasesUtilisateur(Utilisateur).marques();
    MbdLoc->setChecked(marques.locale);
    MbdRes->setChecked(marques.reseau);
    MMAJActif = marques.miseAJour;
    MMAJ->setEnabled(MMAJActif);
}

// ---------------------------------------------------------------- text

void Instructeur::PlacerTexte()
{
    if (m_panneau->aDuTexte()) {
        m_dispo.text1.moveLeft(Marge + 120);
        TMarge->show();
    } else {
        m_dispo.text1.moveLeft(GaucheHorsVue);
        TMarge->hide();
    }
    placer(Text1, m_dispo.text1);
}

void Instructeur::DessinerProgression(int etape)
{
    Picture1->dessiner(etape, m_suivi->position().pbMax, CB);
}

// ---------------------------------------------------------------- following the course

namespace {
const QString LancezVuzaz = QStringLiteral("Lancez le programme Vuzaz...");
const QString PasDeTable =
    QStringLiteral("La base de donnée ne contient pas d'informations concernant ce cours !!!\n");
// The manual mode mark: orange when the console entered the mode by itself,
// red when the trainer chose it.
constexpr qint64 OrangeManuel = 0x0080FF;
constexpr qint64 RougeManuel = 0x0000FF;
constexpr int TicksIcones = 20;

// A step held as text, for the progress bar: its leading number, rounded.
int etapeBarre(const QString& etape)
{
    return ReglagesInstructeur::entier(etape.trimmed()).value_or(0);
}
}

void Instructeur::Timer1_Timer()
{
    if (!m_dechargee)
        m_suivi->tic();
}

void Instructeur::debutTick()
{
    if (!Image1->isHidden() || !Image2->isHidden()) {
        if (++m_compteurIcones >= TicksIcones) {
            Frame1->setTitle(QStringLiteral("Vue Actuelle"));
            Image2->hide();
            Image1->hide();
            m_compteurIcones = 0;
        }
    }
    Frame2->LabEA->setText(QStringLiteral("Aucune"));
    Label3->setText(Horloge::maintenant().toString(QStringLiteral("HH:mm")));
    ControlesConsole::auDessus(Label3);
    Lman->setVisible(m_suivi->manuel());
}

void Instructeur::lignesLues()
{
    Frame2->montrerLignes(m_suivi->position(), m_suivi->vueDavant());
    AfficherSuivi();
}

void Instructeur::changementDeMode(bool manuel, int raison)
{
    Mmanuel->setChecked(manuel);
    Lman->setVisible(manuel);
    if (manuel && raison == int(SuiviTelecommande::Raison::Lecture))
        couleurTexte(Lman, CouleurBGR::versQColor(OrangeManuel));
}

void Instructeur::changementDeVue()
{
    if (m_dechargee)
        return;
    Text4->hide();
    Frame3->setTitle(QStringLiteral("Prochaine vue"));
    Image3->show();
    Command4->hide();
    AfficherProchaineVue();
    if (m_dechargee)
        return;
    montrerVueActuelle();
    Text1->setProperty("Tag", QStringLiteral("OK"));
    // The view counts as shown from the request on, so that the ticks and
    // the notices that come before its text do not ask again; the answer is
    // taken with the entry shown before, as if it had come at once.
    m_vueDavantDemande = m_suivi->vueDavant();
    m_vueDemandee = m_suivi->position().vue;
    chercherTexte(DemandeTexte::Suivi);
    m_suivi->vueMontree(m_vueDemandee);
}

void Instructeur::chercherTexte(DemandeTexte demande)
{
    const PositionCours& p = m_suivi->position();
    m_demandeTexte = demande;
    if (demande == DemandeTexte::Suivi || demande == DemandeTexte::Etape) {
        if (!m_sablierTexte)
            m_sablierTexte = std::make_unique<Sablier>();
    } else {
        m_sablierTexte.reset();
    }
    m_texteVue->demander(Data1->nomBase(), {p.ata, p.vue});
}

void Instructeur::texteLu()
{
    switch (m_demandeTexte) {
    case DemandeTexte::Suivi:
        m_suivi->setVueDavant(m_vueDavantDemande);
        if (const ErreurBase& e = Data1->erreur()) {
            erreurTick(ReactionEchec::numeroLecture(e), e.message);
            return;
        }
        if (Text1->property("Tag").toString() != u"NOBDD")
            chargerTexteVue(true);
        prendreFocus();
        m_suivi->vueMontree(m_vueDemandee);
        break;
    case DemandeTexte::Etape:
        chargerTexteVue(false);
        prendreFocus();
        break;
    case DemandeTexte::Clic:
        chargerTexteVue(false);
        PlacerTexte();
        break;
    case DemandeTexte::Rafraichir:
        chargerTexteVue(false);
        break;
    }
}

bool Instructeur::chargerTexteVue(bool diagnostics)
{
    m_panneau->charger(Data1->champ(QStringLiteral("Texte")));
    if (diagnostics && !Data1->aLigneCourante())
        signalerDiagnostic(SuiviCours::PasDeLigne, SuiviCours::description(SuiviCours::PasDeLigne));
    const bool ajuste = m_panneau->ajuster();
    if (!ajuste && diagnostics) {
        signalerDiagnostic(SuiviCours::ValeurIncorrecte, SuiviCours::description(SuiviCours::ValeurIncorrecte));
        DessinerProgression(0);
    }
    PlacerTexte();
    return ajuste;
}

void Instructeur::signalerDiagnostic(int numero, const QString& description)
{
    if (!LabErr->isHidden())
        Frame2->show();
    Frame2->montrerEchec(numero, description, Horloge::maintenant().toString(QStringLiteral("hh:mm:ss")),
                         m_suivi->vueDavant(), m_suivi->position().vue);
}

void Instructeur::erreurTick(int numero, const QString& description)
{
    signalerDiagnostic(numero, ReactionEchec::description(numero, description));
    switch (ReactionEchec::pour(numero)) {
    case ReactionEchec::Reaction::ModeForce:
        // The following has entered the forced manual mode (changementDeMode).
        break;
    case ReactionEchec::Reaction::PasDeTable:
        m_panneau->afficherAvis(PasDeTable);
        Text1->show();
        Text1->setProperty("Tag", QStringLiteral("NOBDD"));
        m_suivi->setVueDavant(m_suivi->position().vue);
        PlacerTexte();
        break;
    case ReactionEchec::Reaction::LecteurAbsent:
        // The text of a view asked for before the player left never comes.
        m_texteVue->annuler();
        m_sablierTexte.reset();
        if (Text1->toPlainText() != LancezVuzaz)
            m_panneau->afficherAvis(LancezVuzaz);
        Text1->show();
        // No course runs: its next view goes, "C'est FINI !" with it.
        m_imageSuivante->effacer();
        LabFin->hide();
        Picture1->effacer();
        m_dispo.text1.moveLeft(Marge + 120);
        placer(Text1, m_dispo.text1);
        TMarge->show();
        break;
    case ReactionEchec::Reaction::Replacer: PlacerTexte(); break;
    }
}

void Instructeur::afficherImage3(const QImage& image, bool web)
{
    if (image.isNull())
        Image3->clear();
    else
        Image3->setPixmap(QPixmap::fromImage(image));
    Iweb->setVisible(web);
}

void Instructeur::AfficherProchaineVue()
{
    const PositionCours& p = m_suivi->position();
    switch (ProchaineVue::genre(p.prochaine)) {
    case ProchaineVue::Genre::Fin:
        m_imageSuivante->effacer();
        LabFin->show();
        return;
    case ProchaineVue::Genre::SansImage:
        m_imageSuivante->effacer();
        LabFin->hide();
        return;
    case ProchaineVue::Genre::Image:
        break;
    }
    LabFin->hide();
    const QString local = ProchaineVue::fichierLocal(Cheminvue, p.ata, p.prochaine);
    if (!local.isEmpty()) {
        m_imageSuivante->montrerFichier(local, Image3->size());
        return;
    }
    sSite = QuestionSite::siteActuel(sAppNom);
    if ((sAppNom.isEmpty() || sSite.isEmpty())
        && !m_questionSite.demander(this, sAppNom, sSite, [this] { return m_dechargee; }))
        return;
    m_imageSuivante->montrerAdresse(ServeurVuzaz::adresseVue(sSite, sAppNom, p.ata, p.prochaine),
                                    ProchaineVue::requete(sSite, sAppNom, p.ata, p.prochaine), Image3->size());
}

void Instructeur::montrerVueActuelle()
{
    Frame4->hide();
    Frame3->show();
    remplirBoites();
    LabNumPage->setText(m_suivi->position().vue);
    AtaL->setText(m_suivi->position().ata);
}

void Instructeur::remplirBoites()
{
    const ProchaineVue::Boite b = ProchaineVue::boite(m_suivi->position().prochaine);
    for (QLineEdit* boite : {Text2, Text3}) {
        boite->setText(b.texte);
        couleurTexte(boite, b.couleur);
    }
}

void Instructeur::Text1_Click()
{
    if (!m_suivi->manuel()) {
        m_modeManuel->minuterie()->stop();
        m_suivi->minuterie()->start();
    }
    chercherTexte(DemandeTexte::Clic);
}

// ---------------------------------------------------------------- manual mode

void Instructeur::Mmanuel_Click()
{
    QTimer* suiviTick = m_suivi->minuterie();
    QTimer* manuelTick = m_modeManuel->minuterie();
    suiviTick->stop();
    manuelTick->start();
    m_suivi->setManuel(!m_suivi->manuel());
    if (m_suivi->manuel()) {
        ChargerDeroule();
        // The followed entry's step in the chosen course shows at once.
        if (!m_dechargee && m_modeManuel->montrerAussitot(m_suivi->position()))
            AfficherEtape();
    }
    if (!m_suivi->manuel() || m_dechargee) {
        manuelTick->stop();
        if (!m_dechargee)
            suiviTick->start();
    }
    couleurTexte(Lman, CouleurBGR::versQColor(RougeManuel));
    Lman->setVisible(m_suivi->manuel());
}

void Instructeur::ChargerDeroule()
{
    m_modeManuel->oublier();
    const QString depart = QDir(ModeManuel::dossierNatif(sAppNom, m_dossierCD)).filePath(QStringLiteral("*.SQD"));
    const QString choisi = Dialogues::courant().ouvrirFichier(
        this, QStringLiteral("Ouvrez le fichier SQD correspondant au cours à suivre"), depart,
        QStringLiteral("Déroulé de cours (*.SQD)|*.SQD"));
    const QString fichier = DerouleManuel::sansGuillemets(choisi);
    if (fichier.isEmpty())
        return;
    m_dossierCD = QFileInfo(versNatif(fichier)).absolutePath();
    const DerouleManuel d = DerouleManuel::lire(fichier);
    if (!m_modeManuel->adopter(d, m_suivi->position()))
        Dialogues::courant().message(this, QStringLiteral("Il y a trop de vues dans ce cours, le maxi c'est 600..."),
                                     QString(), Dialogues::Icone::Critique);
}

void Instructeur::Timer2_Timer()
{
    if (m_dansTimer2 || m_dechargee)
        return;
    m_dansTimer2 = true;
    Label3->setText(Horloge::maintenant().toString(QStringLiteral("HH:mm")));
    ControlesConsole::auDessus(Label3);
    AfficherSuivi();
    if (!m_dechargee)
        chercherTexte(DemandeTexte::Rafraichir);
    m_dansTimer2 = false;
}

void Instructeur::EtapePrecedente()
{
    if (m_suivi->manuel() && ModeManuel::reculer(m_suivi->position()))
        AfficherEtape();
}

void Instructeur::EtapeSuivante()
{
    if (m_suivi->manuel() && ModeManuel::avancer(m_suivi->position()))
        AfficherEtape();
}

void Instructeur::AfficherEtape()
{
    if (m_dansEtape || m_dechargee)
        return;
    m_dansEtape = true;
    if (m_modeManuel->nombre() == 0)
        ChargerDeroule();
    if (m_dechargee) {
        m_dansEtape = false;
        return;
    }
    m_modeManuel->placer(m_suivi->position());
    AfficherSuivi();
    prendreFocus();
    AfficherProchaineVue();
    if (!m_dechargee) {
        montrerVueActuelle();
        chercherTexte(DemandeTexte::Etape);
        m_suivi->setVueDavant(m_suivi->position().vue);
    }
    m_dansEtape = false;
}

void Instructeur::ToucheCommande(int codeTouche)
{
    m_commandes->ToucheCommande(codeTouche);
}

// ---------------------------------------------------------------- hooks

void Instructeur::AfficherSuivi()
{
    if (m_timing->ST)
        m_timing->AfficherSuivi();
    else
        DessinerProgression(etapeBarre(m_suivi->position().etape));
}

void Instructeur::MnoteInser_Click()
{
    m_notes->inserer();
}

void Instructeur::EnvoyerNote()
{
    m_notes->envoyer();
}

void Instructeur::MnotesEffac_Click()
{
    m_notes->effacer();
}

void Instructeur::MnotesVoir_Click()
{
    m_notes->voir();
}

void Instructeur::VerifierBase()
{
    if (m_verification->occupe()) {
        Dialogues::courant().bip();
        return;
    }
    const QString nomBase = Data1->nomBase();
    Frame3->show();
    Text4->show();
    Image3->hide();
    Frame3->setTitle(QStringLiteral("Mise à Jour Base de données."));
    VerificationBase::Rappels rappels;
    rappels.resultat = [this](const QString& texte) { Text4->setPlainText(texte); };
    rappels.fermerBase = [this] {
        m_texteVue->fermer();
        Data1->fermer();
    };
    rappels.rouvrirBase = [this, nomBase] { ouvrirData1(nomBase); };
    m_verification->verifier(nomBase, sAppNom, std::move(rappels));
}

void Instructeur::MMAJ_Click()
{
    if (FenMAJ)
        return;
    const QString nomBase = Data1->nomBase();
    m_texteVue->fermer();
    Data1->fermer();
    auto* fenetre = new MAJ(nomBase, Utilisateur, this);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    FenMAJ = fenetre;
    connect(fenetre, &MAJ::retour, this, [this, nomBase] {
        ouvrirData1(nomBase);
        show();
    });
    hide();
    fenetre->show();
}

void Instructeur::AfficherConfigTiming()
{
    m_timing->AfficherConfigTiming();
}

void Instructeur::prendreFocus()
{
    // setFocus inside the window never activates it: the player keeps the
    // keyboard until the trainer comes to the console.
    Text1->setFocus(Qt::OtherFocusReason);
}
