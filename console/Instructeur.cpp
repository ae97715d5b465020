#include "Instructeur.h"
#include "BarreEtapes.h"
#include "CarteLecteurs.h"
#include "ChemVues.h"
#include "ConfigUtil.h"
#include "ControleDonnees.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "InstanceUnique.h"
#include "LecteurRtf.h"
#include "ListeFichiers.h"
#include "OuvreAide.h"
#include "ReglagesInstructeur.h"
#include "ReglagesRegistre.h"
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
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <cmath>

#ifndef INSTRUCTEUR_VERSION_MAJEURE
#define INSTRUCTEUR_VERSION_MAJEURE 3
#endif

namespace {
const QString Chemin = QStringLiteral("Chemin");
const QString PoliceTexte = QStringLiteral("Microsoft Sans Serif");
// Character sizes the text panel accepts, points.
constexpr double TailleMin = 1.0, TailleMax = 1638.0;
// Off the window: where an empty text panel goes.
constexpr int GaucheHorsVue = 40000;

QColor bgr(qint64 valeur)
{
    return CouleurBGR::versQColor(valeur);
}

QFont police(const QString& famille, double points, bool gras)
{
    QFont f(famille);
    f.setPointSizeF(points);
    f.setBold(gras);
    return f;
}

void couleurTexte(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, couleur);
    p.setColor(QPalette::Text, couleur);
    w->setPalette(p);
}

void couleurFondDe(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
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

    Data1 = new ControleDonnees(BaseTexte::Acces::LectureSeule, 200, this);
    Data1->setObjectName(QStringLiteral("Data1"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Instructeur::Timer1_Timer);
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(2000);
    connect(Timer2, &QTimer::timeout, this, &Instructeur::Timer2_Timer);

    construireControles();
    construireMenus();
    resize(Twips::versPixels(QSize(11190, 8550)));
    move(Twips::versPixels(QPoint(60, 510)));
    setCouleurFond(bgr(ReglagesInstructeur::CouleurFondDefaut));
    AppliquerCouleurFond();
}

Instructeur::~Instructeur()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

// ---------------------------------------------------------------- controls

void Instructeur::placer(QWidget* controle, const QRect& t)
{
    controle->setGeometry(Twips::versPixels(t.left(), t.top(), t.width(), t.height()));
}

void Instructeur::construireControles()
{
    Fond = new QWidget(this);
    Fond->setObjectName(QStringLiteral("Fond"));
    setCentralWidget(Fond);

    auto etiquette = [](QWidget* parent, const char* nom, const QString& texte = QString()) {
        auto* l = new QLabel(texte, parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    auto cadre = [](QWidget* parent, const char* nom, const QString& titre) {
        auto* g = new QGroupBox(titre, parent);
        g->setObjectName(QString::fromLatin1(nom));
        couleurTexte(g, Qt::white);
        return g;
    };
    auto boite = [](QWidget* parent, const char* nom) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(police(QStringLiteral("Arial"), 15.75, true));
        couleurFondDe(l, Qt::white);
        couleurTexte(l, Qt::black);
        return l;
    };
    auto icone = [this](QLabel* l, QStyle::StandardPixmap p) {
        l->setPixmap(style()->standardIcon(p).pixmap(Twips::versPixels(QSize(480, 480))));
        l->setScaledContents(true);
    };

    Picture1 = new BarreEtapes(Fond);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    LabErr = etiquette(Picture1, "LabErr", QStringLiteral("AE"));
    LabErr->setFont(police(QStringLiteral("Arial"), 13.5, true));
    couleurTexte(LabErr, Qt::red);
    LabErr->adjustSize();
    LabErr->hide();

    TMarge = new QLineEdit(Fond);
    TMarge->setObjectName(QStringLiteral("TMarge"));
    TMarge->setFrame(false);
    TMarge->installEventFilter(this);
    TMarge->hide();

    Text1 = new QTextEdit(Fond);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAcceptRichText(true);

    Label3 = etiquette(Fond, "Label3");
    Label3->setAttribute(Qt::WA_TranslucentBackground);
    couleurTexte(Label3, Qt::white);

    Frame1 = cadre(Fond, "Frame1", QStringLiteral("Vue Actuelle"));
    Label1 = etiquette(Frame1, "Label1", QStringLiteral("Ata"));
    AtaL = boite(Frame1, "AtaL");
    Label2 = etiquette(Frame1, "Label2", QStringLiteral("Page"));
    LabNumPage = boite(Frame1, "LabNumPage");
    for (QLabel* l : {Label1, Label2})
        couleurTexte(l, Qt::white);
    for (int i = 0; i < 2; ++i) {
        PM[i] = new QLabel(Frame1);
        PM[i]->setObjectName(QStringLiteral("PM(%1)").arg(i));
        icone(PM[i], i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown);
    }
    Lman = etiquette(Frame1, "Lman", QStringLiteral("M"));
    Lman->setFont(police(QStringLiteral("Arial"), 24, true));
    couleurTexte(Lman, bgr(0x0080FF));
    Lman->hide();
    Image1 = etiquette(Frame1, "Image1");
    icone(Image1, QStyle::SP_DriveNetIcon);
    Image1->hide();
    Image2 = etiquette(Frame1, "Image2");
    icone(Image2, QStyle::SP_DriveHDIcon);
    Image4 = etiquette(Frame1, "Image4");
    icone(Image4, QStyle::SP_FileDialogDetailedView);
    Image4->setToolTip(QStringLiteral("Cliquer pour configurer le suivi"));
    Rouge = etiquette(Frame1, "Rouge");
    Vert = etiquette(Frame1, "Vert");
    Bleu = etiquette(Frame1, "Bleu");
    couleurFondDe(Rouge, Qt::red);
    couleurFondDe(Vert, Qt::green);
    couleurFondDe(Bleu, Qt::blue);
    auto trait = [](QWidget* parent, const char* nom, const QColor& couleur) {
        auto* f = new QFrame(parent);
        f->setObjectName(QString::fromLatin1(nom));
        couleurFondDe(f, couleur);
        f->hide();
        return f;
    };
    Aiguille = trait(Frame1, "Aiguille", Qt::white);
    Line2 = trait(Frame1, "Line2", Qt::white);
    Line3 = trait(Frame1, "Line3", Qt::white);
    Shape1 = trait(Frame1, "Shape1", Qt::red);
    Shape2 = trait(Frame1, "Shape2", Qt::blue);
    for (QLabel* l : {Rouge, Vert, Bleu})
        l->hide();
    Label4 = etiquette(Frame1, "Label4");
    Label4->setAttribute(Qt::WA_TranslucentBackground);

    placer(Label1, {360, 240, 600, 240});
    placer(AtaL, {240, 480, 735, 405});
    placer(Label2, {1080, 240, 600, 240});
    placer(LabNumPage, {1080, 480, 735, 405});
    placer(PM[0], {3045, 180, 480, 480});
    placer(PM[1], {3045, 600, 480, 480});
    placer(Lman, {2220, 315, 615, 645});
    placer(Label4, {60, 135, 1920, 855});
    placer(Image1, {2220, 345, 480, 480});
    placer(Image2, {2160, 315, 480, 480});
    placer(Image4, {3990, 360, 480, 480});
    for (QLabel* l : {Rouge, Vert, Bleu})
        placer(l, {3645, 180, 1140, 825});
    Label4->raise();

    Frame3 = cadre(Fond, "Frame3", QStringLiteral("Prochaine vue"));
    Image3 = etiquette(Frame3, "Image3");
    Image3->setScaledContents(true);
    Image3->setFrameShape(QFrame::Box);
    placer(Image3, {60, 165, 4530, 2940});
    LabFin = etiquette(Frame3, "LabFin", QStringLiteral("C'est FINI !"));
    LabFin->setFont(police(QStringLiteral("Arial"), 24, true));
    LabFin->setAlignment(Qt::AlignCenter);
    couleurTexte(LabFin, Qt::red);
    placer(LabFin, {795, 1275, 3210, 705});
    LabFin->hide();
    Iweb = etiquette(Frame3, "Iweb");
    icone(Iweb, QStyle::SP_DriveNetIcon);
    placer(Iweb, {4455, 0, 180, 180});
    Iweb->hide();
    Text4 = new QPlainTextEdit(Frame3);
    Text4->setObjectName(QStringLiteral("Text4"));
    Text4->setFont(police(QStringLiteral("Arial"), 12, true));
    Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placer(Text4, {75, 195, 4485, 2415});
    Text4->hide();
    Command4 = new QPushButton(QStringLiteral("Envoyer"), Frame3);
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setFont(police(QStringLiteral("Arial"), 14.25, true));
    placer(Command4, {285, 2685, 3375, 360});
    Command4->hide();
    Text2 = new QLineEdit(Frame3);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setFont(police(QStringLiteral("Arial"), 13.5, true));
    placer(Text2, {3855, 2610, 720, 490});

    Frame4 = cadre(Fond, "Frame4", QStringLiteral("Prochaine vue"));
    Text3 = new QLineEdit(Frame4);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAlignment(Qt::AlignCenter);
    Text3->setFont(police(QStringLiteral("Arial"), 24, true));
    placer(Text3, {240, 270, 1575, 675});
    Frame4->hide();

    Frame2 = new QFrame(Fond);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::NoFrame);
    couleurFondDe(Frame2, QColor(0xE0, 0xE0, 0xE0));
    const char* intitules[] = {"Erreur actuelle", "Dernière erreur (à:)", "Vue D'avant / Vue actuelle",
                               "ATA", "VUE", "VUES", "PROCHAINE", "ETAPE"};
    QLabel** valeurs[] = {&LabEA, &LabDE, &Label8, &LabInf[1], &LabInf[2], &LabInf[3], &LabInf[4], &LabInf[5]};
    const char* noms[] = {"LabEA", "LabDE", "Label8", "LabInf(1)", "LabInf(2)", "LabInf(3)", "LabInf(4)", "LabInf(5)"};
    // The three error lines with their value below, then the five lines
    // of the remote-control file beside their names.
    const QFont petite = police(QStringLiteral("Arial"), 8, false);
    int haut = 30;
    for (int i = 0; i < 8; ++i) {
        auto* intitule = new QLabel(QString::fromUtf8(intitules[i]), Frame2);
        intitule->setFont(petite);
        *valeurs[i] = etiquette(Frame2, noms[i]);
        (*valeurs[i])->setFont(petite);
        if (i < 3) {
            placer(intitule, {60, haut, 3180, 240});
            placer(*valeurs[i], {180, haut + 240, 3060, 240});
            haut += 480;
        } else {
            placer(intitule, {60, haut, 1200, 240});
            placer(*valeurs[i], {1320, haut, 1920, 240});
            haut += 240;
        }
    }
    Command3 = new QPushButton(QStringLiteral("&OK"), Frame2);
    Command3->setObjectName(QStringLiteral("Command3"));
    placer(Command3, {1020, haut + 60, 1260, 360});
    connect(Command3, &QPushButton::clicked, this, &Instructeur::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Instructeur::Command4_Click);
    Frame2->hide();

    File1 = new ListeFichiers(Fond);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setMotif(QStringLiteral("Text*.mdb"));
    placer(File1, {10, 675, 1305, 1260});
    File1->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{Image3, Image4, Label4})
        w->installEventFilter(this);

    appliquerDisposition();
}

void Instructeur::construireMenus()
{
    auto entree = [this](QMenu* menu, const char* nom, const QString& texte, void (Instructeur::*action)()) {
        auto* a = menu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        if (action)
            connect(a, &QAction::triggered, this, action);
        return a;
    };
    QMenuBar* barre = menuBar();

    Mfich = barre->addMenu(QStringLiteral("&Fichiers"));
    Mfich->setObjectName(QStringLiteral("Mfich"));
    connect(Mfich, &QMenu::aboutToShow, this, &Instructeur::Mfich_Click);
    MbdLoc = entree(Mfich, "MbdLoc", QStringLiteral("Base de donnée sur disque local"), &Instructeur::OuvrirBaseLocale);
    MbdRes = entree(Mfich, "MbdRes", QStringLiteral("Base de donnée sur réseau"), &Instructeur::OuvrirBaseReseau);
    for (QAction* a : {MbdLoc, MbdRes})
        a->setCheckable(true);
    MbdLoc->setChecked(true);
    MBdCh = entree(Mfich, "MBdCh", QStringLiteral("Changer de base de donnée"), &Instructeur::OublierBase);
    Mfich->addSeparator();
    NVERIFBASE = entree(Mfich, "NVERIFBASE", QStringLiteral("Vérifier si la base est à jour..."), &Instructeur::VerifierBase);
    MMAJ = entree(Mfich, "MMAJ", QStringLiteral("&Mise à jour base de donnée"), &Instructeur::MMAJ_Click);
    MMAJ->setVisible(false);
    Mfich->addSeparator();
    Minst = entree(Mfich, "Minst", QStringLiteral("&Fichier télécommande"), &Instructeur::Minst_Click);
    Mc = entree(Mfich, "Mc", QStringLiteral("&Chemin des vues"), &Instructeur::Mc_Click);
    Mmanuel = entree(Mfich, "Mmanuel", QStringLiteral("Mode Manuel"), &Instructeur::Mmanuel_Click);
    Mmanuel->setCheckable(true);
    Mcouleur = Mfich->addMenu(QStringLiteral("Couleurs"));
    Mcouleur->setObjectName(QStringLiteral("Mcouleur"));
    McouleurF = entree(Mcouleur, "McouleurF", QStringLiteral("Couleur du fond"), &Instructeur::McouleurF_Click);
    McouleurB = entree(Mcouleur, "McouleurB", QStringLiteral("Couleur de la barre de progression"),
                       &Instructeur::McouleurB_Click);
    Mmarge = Mfich->addMenu(QStringLiteral("Marges"));
    Mmarge->setObjectName(QStringLiteral("Mmarge"));
    MargePlus = entree(Mmarge, "MargePlus", QStringLiteral("Plus"), &Instructeur::MargePlus_Click);
    MargeMoins = entree(Mmarge, "MargeMoins", QStringLiteral("Moins"), &Instructeur::MargeMoins_Click);
    Minfo = entree(Mfich, "Minfo", QStringLiteral("Position idéale dans barre de progression"), &Instructeur::Minfo_Click);
    Minfo->setCheckable(true);
    Mabout = entree(Mfich, "Mabout", QStringLiteral("&A Propos"), &Instructeur::Mabout_Click);
    MAIDE = entree(Mfich, "MAIDE", QStringLiteral("Aide"), &Instructeur::MAIDE_Click);
    Mreset = entree(Mfich, "Mreset", QStringLiteral("Reset"), &Instructeur::Mreset_Click);

    Mnotes = barre->addMenu(QStringLiteral("&Notes"));
    Mnotes->setObjectName(QStringLiteral("Mnotes"));
    MnoteInser = entree(Mnotes, "MnoteInser", QStringLiteral("Insérer une note (N)"), &Instructeur::MnoteInser_Click);
    MnotesVoir = entree(Mnotes, "MnotesVoir", QStringLiteral("Voir les notes"), &Instructeur::MnotesVoir_Click);
    Mnotes->addSeparator();
    MnotesEffac = entree(Mnotes, "MnotesEffac", QStringLiteral("Effacer les notes"), &Instructeur::MnotesEffac_Click);

    Mutil = barre->addMenu(QStringLiteral("&Utilisateurs"));
    Mutil->setObjectName(QStringLiteral("Mutil"));
    connect(Mutil, &QMenu::aboutToShow, this, &Instructeur::Mutil_Click);
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        Util[n] = Mutil->addAction(n == 1 ? QStringLiteral("U1") : QString());
        Util[n]->setObjectName(QStringLiteral("Util(%1)").arg(n));
        Util[n]->setCheckable(true);
        connect(Util[n], &QAction::triggered, this, [this, n] { Util_Click(n); });
    }
    QAction* rien = Mutil->addSeparator();
    rien->setObjectName(QStringLiteral("Mrien"));
    MenuPresent = Mutil->addMenu(QStringLiteral("Configuration des Utilisateurs"));
    MenuPresent->setObjectName(QStringLiteral("MenuPresent"));
    Mconfigauto = entree(MenuPresent, "Mconfigauto", QStringLiteral("Configuration Automatique"),
                         &Instructeur::Mconfigauto_Click);
    UtilConfig = entree(MenuPresent, "UtilConfig", QStringLiteral("Configuration Manuelle"), &Instructeur::UtilConfig_Click);

    Mquitter = barre->addAction(QStringLiteral("&Quitter"));
    Mquitter->setObjectName(QStringLiteral("Mquitter"));
    connect(Mquitter, &QAction::triggered, this, &Instructeur::Mquitter_Click);
}

void Instructeur::appliquerDisposition()
{
    placer(Picture1, m_dispo.picture1);
    placer(TMarge, m_dispo.tMarge);
    placer(Text1, m_dispo.text1);
    placer(Label3, m_dispo.label3);
    Label3->setFont(police(QStringLiteral("Arial"), m_dispo.policeLabel3, true));
    placer(Frame1, m_dispo.frame1);
    placer(Frame2, m_dispo.frame2);
    placer(Frame3, m_dispo.frame3);
    placer(Frame4, m_dispo.frame4);
}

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
    Timer1->stop();
    Manual = false;
    Lman->hide();
    hide();

    const ReglagesInstructeur r = ReglagesInstructeur::lire(DossierProgramme::windows());
    Utilisateur = r.utilisateur;
    Marge = r.marge;
    BD = r.bd;
    ST = false;
    TailleFont = r.tailleFont;
    setCouleurFond(r.couleurFond);
    CB = r.couleurBarre;
    AppliquerCouleurFond();
    Cheminvue = r.cheminVue;
    Info = r.info;
    Minfo->setChecked(Info);
    TeleInst = r.teleInst;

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

    QCoreApplication::processEvents();
    show();
    DisposerFenetre();
    ChargerUtilisateurs();
    if (Utilisateur < 1 || Utilisateur > UtilisateursConsole::NombreMax)
        signalerEchec({340, QString()});
    else
        setWindowTitle(QStringLiteral("Instructeur (") + nomUtilisateur(Utilisateur) + u')');
    ActualiserAffichage();

    // The stored place, unless no screen shows it any more.
    const QPoint place = Twips::versPixels(r.position);
    bool visible = false;
    for (const QScreen* s : QGuiApplication::screens())
        visible = visible || s->geometry().contains(place);
    move(visible ? place : QPoint(0, 0));

    QGuiApplication::restoreOverrideCursor();
    Timer1->start();

    sAppNom = ReglagesInstructeur::lit(Chemin, QStringLiteral("AppNom"));
    while (sAppNom.isEmpty()) {
        sAppNom = dialogues
                      .saisie(this, QStringLiteral("Nom du Programmes Vuzaz"), QStringLiteral("S'il vous plait"),
                              QStringLiteral("Tavelinx"))
                      .value_or(QString());
        ReglagesInstructeur::ecrit(Chemin, QStringLiteral("Appnom"), sAppNom);
    }
    sSite = ReglagesRegistre::courant().LitReglage(sAppNom, QStringLiteral("Configuration"), QStringLiteral("site"));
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
    ReglagesInstructeur::ecrireSortie(TailleFont, Utilisateur, Marge, Info,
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
    for (QWidget* f : std::initializer_list<QWidget*>{FenChemVues, FenConfig, FenConfigUtil, FenMAJ, FenFrmTiming})
        if (f)
            f->close();
    Timer1->stop();
    Timer2->stop();
    QFile::remove(fichierTMPI());
    Data1->fermer();
    m_instance.reset();
    m_termine = true;
    Q_EMIT programmeTermine();
}

QString Instructeur::fichierTMPI()
{
    const QString dossier = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
        + QStringLiteral("/tavelinx/Instructeur");
    if (QDir().mkpath(dossier))
        QFile::setPermissions(dossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return dossier + QStringLiteral("/TMPI");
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
    TeleInst = ReglagesInstructeur::lit(Chemin, QStringLiteral("TeleInst"));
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
    Dialogues::courant().message(this,
                                 QStringLiteral("Pour reseter ce programme si son fonctionnement semble bizarre:\r\n"
                                                "- Quittez ce programme.\r\n"
                                                "- Ouvrez le programme Duzovodoridu.\r\n"
                                                "- Appuyez dans ce programme sur le bouton ''Reset''"),
                                 QStringLiteral(" Information pour la ré-initialisation"), Dialogues::Icone::Information);
}

void Instructeur::MAIDE_Click()
{
    OuvreAide(this);
}

// ---------------------------------------------------------------- window

void Instructeur::DisposerFenetre()
{
    // The work area of the screen: the window covers it and can still be moved.
    QRect zone(QPoint(0, 0), Ecran::taillePixels());
    const QScreen* s = screen();
    if (s && s->size() == Ecran::taillePixels())
        zone = s->availableGeometry();
    const QMargins cadre(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(), frameGeometry().bottom() - geometry().bottom());
    setWindowState(Qt::WindowNoState);
    setGeometry(zone.marginsRemoved(cadre));
    const int largeur = Twips::depuisPixels(zone.width());
    const int hauteur = Twips::depuisPixels(zone.height());
    Marge = std::clamp(Marge, ReglagesInstructeur::MargeMin, m_dispo.margeMax(ReglagesInstructeur::MargeMin));
    m_dispo.disposer(largeur, hauteur, hauteurEcranTwips(), Marge);
    appliquerDisposition();
}

QColor Instructeur::couleurFond() const
{
    return Fond->palette().color(QPalette::Window);
}

void Instructeur::setCouleurFond(const QColor& couleur)
{
    couleurFondDe(Fond, couleur);
}

void Instructeur::AppliquerCouleurFond()
{
    const QColor c = couleurFond();
    for (QWidget* w : std::initializer_list<QWidget*>{Frame1, Frame3, Frame4, Label1, Label2, Picture1})
        couleurFondDe(w, c);
}

void Instructeur::ActualiserAffichage()
{
    if (Utilisateur >= 1 && Utilisateur <= UtilisateursConsole::NombreMax)
        Frame1->setTitle(nomUtilisateur(Utilisateur));
    ChargerTexte();
    if (AjusterPolice())
        PlacerTexte();
    PlacerTexte();
    const QString nomBase = Data1->nomBase().toUpper();
    const QChar lecteur = nomBase.isEmpty() ? QChar() : nomBase.front();
    const bool local = lecteur == u'C' || lecteur == u'D';
    Image2->setVisible(local);
    Image1->setVisible(!local);
    QCoreApplication::processEvents();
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
    QCoreApplication::processEvents();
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
    DessinerProgression(ReglagesInstructeur::entier(Etape).value_or(0));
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
    if (!ATA.isEmpty() && ATA != u"Hello")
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
    if (UtilisateursConsole::lit(QStringLiteral("PosBD"), index) == u"res")
        OuvrirBaseReseau();
    else
        OuvrirBaseLocale();
    ChargerTexte();
    PlacerTexte();
    AjusterPolice();
    VueDavant.clear();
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
    for (const char* mot : {"BD", "PosBD", "BDloc", "BDres"})
        UtilisateursConsole::ecrit(QString::fromLatin1(mot), n, QString());
    MbdLoc->setChecked(false);
    MbdRes->setChecked(false);
    Dialogues::courant().message(this, QStringLiteral("Allez sélectionner une nouvelle base de donnée"),
                                 QStringLiteral("Il n'y a plus d'information Base de donnée"),
                                 Dialogues::Icone::Information);
}

void Instructeur::ouvrirData1(const QString& chemin)
{
    Data1->setNomBase(chemin);
}

void Instructeur::ouvrirBase(bool reseau)
{
    const int n = Utilisateur;
    const QString cleChemin = reseau ? QStringLiteral("BDres") : QStringLiteral("BDloc");
    const QString position = reseau ? QStringLiteral("res") : QStringLiteral("loc");
    auto ouvrir = [&](const QString& chemin, bool noterChemin) {
        ouvrirData1(chemin);
        Data1->rafraichir();
        if (noterChemin)
            UtilisateursConsole::ecrit(cleChemin, n, chemin);
        UtilisateursConsole::ecrit(QStringLiteral("BD"), n, Data1->nomBase());
        UtilisateursConsole::ecrit(QStringLiteral("PosBD"), n, position);
        ActualiserAffichage();
    };

    const QString stocke = UtilisateursConsole::lit(cleChemin, n);
    const QString natif = versNatif(stocke);
    if (!stocke.isEmpty() && !natif.isEmpty() && QFileInfo(natif).isFile() && stocke.toUpper().endsWith(u"MDB")) {
        ouvrir(stocke, false);
        return;
    }

    const QString titre = reseau ? QStringLiteral("Séléctionner la base de données Réseau pour ")
                                 : QStringLiteral("Séléctionner la base de données (Disque Local) pour ");
    const QString derniere = UtilisateursConsole::lit(QStringLiteral("BD"), n);
    if (!derniere.isEmpty()) {
        const QString dossier = derniere.left(std::max<qsizetype>(0, derniere.size() - 12));
        const QString dossierNatif = versNatif(dossier);
        m_dossierCD = dossierNatif.isEmpty() ? dossier : dossierNatif;
    }
    const QString choisi = Dialogues::courant().ouvrirFichier(this, titre + nomUtilisateur(n), m_dossierCD,
                                                              QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    if (choisi.isEmpty())
        return;
    m_dossierCD = QFileInfo(choisi).absolutePath();
    const QString windows = versWindows(choisi);
    ouvrir(windows.isEmpty() ? choisi : windows, true);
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
    MbdLoc->setChecked(false);
    MbdRes->setChecked(false);
    MMAJActif = true;
    const QString position = UtilisateursConsole::lit(QStringLiteral("PosBD"), Utilisateur);
    if (position == u"res") {
        MbdRes->setChecked(true);
        MMAJActif = false;
    } else if (position == u"loc") {
        MbdLoc->setChecked(true);
    }
    MMAJ->setEnabled(MMAJActif);
}

// ---------------------------------------------------------------- text

void Instructeur::ChargerTexte()
{
    Text1->clear();
    Text1->moveCursor(QTextCursor::Start);
    const double taille = TailleFont + 6;
    if (taille >= TailleMin && taille <= TailleMax) {
        QTextCharFormat f;
        f.setFontFamilies({PoliceTexte});
        f.setFontPointSize(taille);
        Text1->setCurrentCharFormat(f);
    }
    const std::optional<QVariant> texte = Data1->champ(QStringLiteral("Texte"));
    if (!texte)
        return;
    if (!texte->isNull())
        LecteurRtf::charger(Text1->document(), texte->toString());

    // The index of the last line as the panel lays the text out.
    std::unique_ptr<QTextDocument> copie(Text1->document()->clone());
    copie->setTextWidth(std::max(1, Text1->width() - 2 * Text1->frameWidth()));
    copie->documentLayout()->documentSize();
    int lignes = 0;
    for (QTextBlock b = copie->begin(); b.isValid(); b = b.next())
        lignes += b.layout() ? std::max(1, b.layout()->lineCount()) : 1;
    NbLignesRTB = std::max(0, lignes - 1);
}

bool Instructeur::AjusterPolice()
{
    Text1->hide();
    int reduction = 0;
    if (NbLignesRTB > 20)
        reduction = int(std::nearbyint(NbLignesRTB / 5.0));
    QTextDocument* doc = Text1->document();
    const double parDefaut = doc->defaultFont().pointSizeF();
    struct Morceau {
        int debut, longueur;
        double taille;
    };
    QList<Morceau> morceaux;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const double t = f.charFormat().fontPointSize();
            morceaux.append({f.position(), f.length(), t > 0 ? t : parDefaut});
        }
    QTextCursor curseur(doc);
    curseur.beginEditBlock();
    bool accepte = true;
    for (const Morceau& m : morceaux) {
        const double taille = m.taille + TailleFont - reduction;
        if (taille < TailleMin || taille > TailleMax) {
            accepte = false;
            break;
        }
        curseur.setPosition(m.debut);
        curseur.setPosition(m.debut + m.longueur, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontFamilies({PoliceTexte});
        f.setFontPointSize(taille);
        curseur.mergeCharFormat(f);
    }
    curseur.endEditBlock();
    if (!accepte)
        return false;
    Text1->moveCursor(QTextCursor::Start);
    Text1->show();
    return true;
}

void Instructeur::PlacerTexte()
{
    if (Text1->toPlainText().size() >= 2) {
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
    Picture1->dessiner(etape, PbMax, CB);
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------- hooks

void Instructeur::Timer1_Timer()
{
    // The following of the running course: reads the remote-control file
    // and shows the current view. Built with the following itself.
}

void Instructeur::Timer2_Timer()
{
    // The refresh of the manual mode, built with it.
}

void Instructeur::AfficherProchaineVue()
{
    // The next view's picture, built with the following of the course.
}

void Instructeur::Mmanuel_Click()
{
    // The manual mode, built with the following of the course.
}

void Instructeur::MnoteInser_Click()
{
    // The notes on the course server come with the FTP client.
}

void Instructeur::MnotesVoir_Click() {}
void Instructeur::MnotesEffac_Click() {}
void Instructeur::EnvoyerNote() {}

void Instructeur::VerifierBase()
{
    // The check of the database against the server's copy comes with the
    // FTP client.
}

void Instructeur::MMAJ_Click() {}

void Instructeur::AfficherConfigTiming()
{
    // The console's timing dialog, built with the timing follow-up.
}

void Instructeur::prendreFocus()
{
    // setFocus inside the window never activates it: the player keeps the
    // keyboard until the trainer comes to the console.
    Text1->setFocus(Qt::OtherFocusReason);
}
