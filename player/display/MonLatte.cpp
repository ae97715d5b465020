#include "MonLatte.h"
#include "AffichageExercice.h"
#include "AffichageFilm.h"
#include "AffichageImage.h"
#include "AffichageMessage.h"
#include "AnnonceEntrees.h"
#include "Apercu.h"
#include "BarreDesTaches.h"
#include "Bip.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CommandeVuzaz.h"
#include "Config.h"
#include "DecodeurVues.h"
#include "Deroule.h"
#include "DernierCours.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "FichierReprise.h"
#include "FichierTelecommande.h"
#include "FichierTexte.h"
#include "FormHeure.h"
#include "Horloge.h"
#include "IconesLecteur.h"
#include "InitPauses.h"
#include "LancementProgramme.h"
#include "LecteurFilm.h"
#include "LocaleSysteme.h"
#include "MajTiming.h"
#include "OptionsFilm.h"
#include "OuvertureDocument.h"
#include "Pause.h"
#include "Quitter.h"
#include "ReglagesRegistre.h"
#include "RemplaceTexte.h"
#include "ReglagesVuzaz.h"
#include "ReglesReprise.h"
#include "RenvoiCours.h"
#include "TelechargementVue.h"
#include "TelecStagiaire.h"
#include "Timing.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"
#include "Variables.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {
// Design sizes, twips.
constexpr int LargeurF = 6270, HauteurF = 855;
constexpr int HauteurSENSE = 855;
constexpr int TaillePTiming = 300;
constexpr int TailleIweb = 180;
constexpr int LargeurLdeplace = 5415, HauteurLdeplace = 915;
constexpr int LargeurTextInst = 6255, HauteurTextInst = 2895;
constexpr int LargeurCommand1 = 1605, HauteurCommand1 = 960;
constexpr int LargeurFrame2 = 4950, HauteurFrame2 = 2055;
constexpr int TailleDeuze = 480;

const QString MessageTropDeVues = QStringLiteral("Il y a trop de vues dans ce cours, le maxi c'est 350...");

std::function<void()>& finProgramme()
{
    static std::function<void()> fin = [] { QCoreApplication::exit(0); };
    return fin;
}

// The strip's controls: name, place and size inside F (twips), help text.
struct ControleBandeau {
    const char* nom;
    int gauche, haut, largeur, hauteur;
    const char* aide;
    bool complet; // only in the full layout
};
const ControleBandeau controlesBandeau[] = {
    {"Help", 30, 75, 615, 735, "Aide (touche F1)", true},
    {"Debut", 675, 75, 315, 315, "Début du cours (touche Home)", true},
    {"MMoins", 1125, 75, 315, 315, "Reculer de deux pages (touche -)", true},
    {"Moins", 1605, 0, 480, 480, "Vue précédente (<- ou clic gauche dans la vue)", false},
    {"Plus", 3135, 0, 480, 480, "Vue suivante (-> ou Espace ou clic droit dans la vue)", false},
    {"PPlus", 3765, 75, 315, 315, "Saute la page suivante (+)", true},
    {"Dern", 4215, 75, 315, 315, "Saute à la fin du cours (End)", true},
    {"Curseur", 4560, 75, 1050, 315, "Faire apparaître ou disparaître le pointeur à l'écran. (C)", true},
    {"Retour", 675, 495, 900, 315, "Retour à la page enregistrée (R)", true},
    {"Charge", 1605, 495, 1995, 315, "Change de déroulé de cours (N)", true},
    {"Montre", 1605, 495, 1995, 315, "Affiche le menu complet (M)", false},
    {"Quite", 3630, 495, 1995, 315, "Pour configurer ou quitter ce programme (Q)", true},
};
}

MonLatte::MonLatte(const QStringList& arguments, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_arguments(arguments)
    , m_decodeur(std::make_unique<DecodeurVues>())
{
    setObjectName(QStringLiteral("MonLatte"));
    setWindowTitle(DossierProgramme::nomApplication());
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    resize(Twips::versPixels(QSize(14595, 9780)));
    construireControles();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &MonLatte::Timer1_Timer);

    // Every key reaches the window before the control that has the focus.
    qApp->installEventFilter(this);
}

MonLatte::~MonLatte()
{
    qApp->removeEventFilter(this);
    if (QGuiApplication::overrideCursor())
        pointeurOccupe(false);
}

void MonLatte::definirFinProgramme(std::function<void()> fin)
{
    finProgramme() = fin ? std::move(fin) : std::function<void()>([] { QCoreApplication::exit(0); });
}

void MonLatte::placer(QWidget* controle, int gauche, int haut, int largeur, int hauteur)
{
    controle->setGeometry(Twips::versPixels(gauche, haut, largeur, hauteur));
}

void MonLatte::construireControles()
{
    auto etiquette = [this](QWidget* parent, const char* nom) {
        auto* l = new QLabel(parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };

    Vue = etiquette(this, "Vue");
    Vue->setScaledContents(true);
    placer(Vue, 450, 360, 15375, 8355);

    Vue2 = etiquette(this, "Vue2");
    Vue2->setScaledContents(true);
    placer(Vue2, 100000, 0, 4275, 3945);

    F = new QFrame(this);
    F->setObjectName(QStringLiteral("F"));
    F->setFrameShape(QFrame::NoFrame);
    F->setAutoFillBackground(true);
    QPalette gris = F->palette();
    gris.setColor(QPalette::Window, QColor(0xE0, 0xE0, 0xE0));
    F->setPalette(gris);
    placer(F, 0, 0, LargeurF, HauteurF);
    for (const ControleBandeau& c : controlesBandeau) {
        QLabel* b = etiquette(F, c.nom);
        placer(b, c.gauche, c.haut, c.largeur, c.hauteur);
        b->setProperty("Tag", QString::fromUtf8(c.aide));
        b->setProperty("menuComplet", c.complet);
    }
    Plus = F->findChild<QLabel*>(QStringLiteral("Plus"));
    Moins = F->findChild<QLabel*>(QStringLiteral("Moins"));
    Help = F->findChild<QLabel*>(QStringLiteral("Help"));
    Montre = F->findChild<QLabel*>(QStringLiteral("Montre"));
    for (QLabel* b : {Plus, Moins})
        b->setAlignment(Qt::AlignCenter);
    const int coteIco = Twips::versPixels(480);
    for (int i = 0; i < IconesLecteur::nombreIco; ++i)
        Ico[size_t(i)] = IconesLecteur::ico(i, coteIco);
    ImageCommand1 = IconesLecteur::baseDeDonnees(coteIco);
    Page = etiquette(F, "Page");
    placer(Page, 2205, 0, 855, 420);
    Page->setTextFormat(Qt::PlainText); // an entry is shown as written, never as markup
    Page->setText(QStringLiteral("00"));
    Page->setAlignment(Qt::AlignCenter);
    Page->setFrameShape(QFrame::Box);
    Page->setAutoFillBackground(true);
    QFont policePage(QStringLiteral("Arial"));
    policePage.setPointSizeF(15.75);
    policePage.setBold(true);
    Page->setFont(policePage);
    QPalette pp = Page->palette();
    pp.setColor(QPalette::Window, Qt::white);
    pp.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    Page->setPalette(pp);
    Page->setProperty("Tag", QStringLiteral("Cliquer pour voir tout le déroulé du cours."));
    QFont policeCompteur(QStringLiteral("Arial"));
    policeCompteur.setPointSize(12);
    Label1 = etiquette(F, "Label1");
    placer(Label1, 5730, 195, 495, 255);
    Label2 = etiquette(F, "Label2");
    placer(Label2, 5730, 465, 495, 255);
    for (QLabel* l : {Label1, Label2}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(policeCompteur);
    }
    Line1 = new QFrame(F);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::HLine);
    Line1->setFrameShadow(QFrame::Plain);
    placer(Line1, 5820, 450, 345, 15);

    FraTTT = new QFrame(this);
    FraTTT->setObjectName(QStringLiteral("FraTTT"));
    placer(FraTTT, 4110, 8790, 3810, 300);
    etiquette(FraTTT, "LTTT")->move(Twips::versPixels(QPoint(60, 60)));
    FraTTT->hide();

    SENSE = etiquette(this, "SENSE");
    SENSE->setAttribute(Qt::WA_TranslucentBackground);

    PTiming = new QFrame(this);
    PTiming->setObjectName(QStringLiteral("PTiming"));
    Rond = etiquette(PTiming, "Rond");
    placer(Rond, 0, 0, TaillePTiming, TaillePTiming);
    Rond->setStyleSheet(QStringLiteral("background: rgb(0,255,0); border-radius: %1px;")
                            .arg(Twips::versPixels(TaillePTiming) / 2));
    PTiming->hide();

    Label3 = etiquette(this, "Label3");
    placer(Label3, 0, 0, 735, 615);

    Istag = etiquette(this, "Istag");
    placer(Istag, 270, 75, 240, 225);
    Istag->setPixmap(IconesLecteur::stagiaires(Twips::versPixels(225)));
    Istag->hide();

    Iweb = etiquette(this, "Iweb");
    Iweb->setPixmap(IconesLecteur::web(Twips::versPixels(TailleIweb)));
    Iweb->setScaledContents(true);
    Iweb->hide();

    Deuze = etiquette(this, "Deuze");
    Deuze->hide();
    LabDeuze = etiquette(this, "LabDeuze");
    LabDeuze->setText(QStringLiteral("888"));
    LabDeuze->setStyleSheet(QStringLiteral("color: grey;"));
    LabDeuze->hide();

    Ldeplace = etiquette(this, "Ldeplace");
    Ldeplace->setText(QStringLiteral("Déplacement"));
    Ldeplace->setAlignment(Qt::AlignCenter);
    QFont policeDeplace(QStringLiteral("Arial"));
    policeDeplace.setPointSize(36);
    policeDeplace.setBold(true);
    Ldeplace->setFont(policeDeplace);
    Ldeplace->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: black;"));
    Ldeplace->hide();

    TextInst = new QTextEdit(this);
    TextInst->setObjectName(QStringLiteral("TextInst"));
    TextInst->hide();
    Command1 = new QPushButton(QStringLiteral("Base de donnée"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setIcon(QIcon(ImageCommand1));
    Command1->setIconSize(ImageCommand1.size());
    Command1->hide();

    Text1 = new QTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->hide();
    const QList<QPair<const char*, QString>> boutonsAide{{"Command2", QStringLiteral("Aide Complet")},
                                                         {"RETAide", QStringLiteral("Retour")},
                                                         {"IMPAIDE", QStringLiteral("Imprimer")}};
    for (const auto& [nom, texte] : boutonsAide) {
        auto* b = new QPushButton(texte, this);
        b->setObjectName(QString::fromLatin1(nom));
        b->hide();
    }

    Film = LecteurFilm::creer(this);
    Film->setObjectName(QStringLiteral("Film"));
    placer(Film, 245745, 195, 6630, 5595);
    Film->hide();
    connect(Film, &LecteurFilm::tailleAjustee, this, [this] { OptionsFilm::tailleAjustee(*this); });

    // Over the film, so that the film options can be seen while it plays.
    Frame2 = new QGroupBox(QStringLiteral("Films"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->hide();
    OptionsFilm::construire(*this);

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    placer(Text2, -1000, 10, 495, 285);
}

void MonLatte::pointeurOccupe(bool occupe)
{
    if (occupe) {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
        else
            QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    } else {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
}

// ---------------------------------------------------------------- start-up

void MonLatte::Form_Load()
{
    CacherBarre();
    InitPauses(*this);
    Reseau = true;

    // The window over the whole screen, and the corner pictures.
    const QSize ecran = Ecran::tailleTwips();
    const int W = ecran.width(), H = ecran.height();
    setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    placer(PTiming, 10, H - (TaillePTiming + 10), TaillePTiming, TaillePTiming);
    placer(Iweb, W - TailleIweb - 30, 30, TailleIweb, TailleIweb);

    TeleCom = DossierProgramme::fichier(QStringLiteral("vueelev.vus"));
    const ReglagesVuzaz reglages = ReglagesVuzaz::lire(ecran, QSize(LargeurF, HauteurF));
    TeleInst = reglages.teleInst;

    Matin = reglages.matin;
    Soir = reglages.soir;
    Dejeuner = reglages.dejeuner;
    Depart = reglages.depart;

    Variables::sSite = reglages.site;
    Variables::sSalle = reglages.salle;
    Variables::sServeur = reglages.serveur;
    Variables::sUtilisateur = reglages.utilisateur;
    Variables::sMotDePasse = reglages.motDePasse;

    StagiaireON = reglages.stagiaires;

    PauseM = PauseA = PauseDej = PauseDep = false;
    AfPhoto = true;
    PauseM = HeurePassee(Matin);
    PauseDej = HeurePassee(Dejeuner);
    PauseA = HeurePassee(Soir);
    PauseDep = HeurePassee(Depart);

    FLeftRed = reglages.fLeftRed;
    FTopRed = reglages.fTopRed;
    FLeftAgr = reglages.fLeftAgr;
    FTopAgr = reglages.fTopAgr;

    // Bottom band, corner and text placements.
    placer(SENSE, 0, H - HauteurSENSE, W, HauteurSENSE);
    placer(Deuze, W - TailleDeuze - 100, 100, TailleDeuze, TailleDeuze);
    placer(LabDeuze, W - TailleDeuze - 100, 100 + TailleDeuze, TailleDeuze, 255);
    placer(Ldeplace, W / 2 - LargeurLdeplace / 2, H / 2 - HauteurLdeplace / 2, LargeurLdeplace, HauteurLdeplace);
    placer(TextInst, 0, H - HauteurTextInst - 20, LargeurTextInst, HauteurTextInst);
    placer(Command1, 0 + LargeurTextInst / 2, H - HauteurTextInst - 20 + HauteurCommand1, LargeurCommand1,
           HauteurCommand1);
    PTiming->setCursor(Label3->cursor());

    Variables::GardeFocus = reglages.gardeFocus;
    Variables::ImageWeb = reglages.imageWeb;
    Variables::JouerSons = reglages.jouerSons;

    Text1->move(Twips::versPixels(30), Text1->y());
    placer(Frame2, 0, H - HauteurFrame2 - 200, LargeurFrame2, HauteurFrame2);

    OptionsFilm::restaurer(*this);
    AppliqueOptionsFilm();

    // Full screen before the course opens, so that the open dialog comes
    // over the player's white screen.
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s && s->size() == Ecran::taillePixels())
        showFullScreen();
    else
        show();
    Timer1->start();

    TestReseau();

    const CommandeVuzaz::Cours cours = CommandeVuzaz::depuisArguments(m_arguments);
    if (!cours.erreur.isEmpty())
        Dialogues::courant().message(this, cours.erreur, QString(), Dialogues::Icone::Exclamation);
    m_coursLigneCommande = cours.fichier;
    OuvreVuzaz();
    if (m_termine)
        return;

    setWindowTitle(DossierProgramme::nomApplication());
    // The pointer hidden over the view, the focus off screen.
    CuR = true;
    Vue->setCursor(Qt::BlankCursor);
    Text2->setFocus();
    AfficheMenu(true);
}

void MonLatte::Terminer()
{
    if (m_enTerminer)
        return;
    m_enTerminer = true;
    if (Variables::ImageWeb) {
        const QString tmp = TelechargementVue::fichierTMP();
        if (!tmp.isEmpty())
            QFile::remove(tmp);
    }
    const QString commandes = versNatif(TeleCom);
    if (!commandes.isEmpty())
        QFile::remove(commandes);
    QCoreApplication::processEvents();
    for (QWidget* f : std::initializer_list<QWidget*>{FenApercu, FenConfig, FenFormHeure, FenGotoPage, FenPause,
                                                      FenQuitter, FenTiming, FenSplash})
        Decharge(f);
    Timer1->stop();
    if (m_fermeParLExterieur)
        Form_Unload(); // the window is already closing
    else
        close();
    m_termine = true;
    finProgramme()();
}

void MonLatte::closeEvent(QCloseEvent* evenement)
{
    if (!m_enTerminer) {
        // Closed from outside: the player ends the one way it ends.
        m_fermeParLExterieur = true;
        Terminer();
    } else if (!m_fermeParLExterieur) {
        Form_Unload();
    }
    evenement->accept();
}

void MonLatte::Form_Unload()
{
    MontrerBarre();
}

void MonLatte::CacherBarre()
{
    BarreDesTaches::cacher();
}

void MonLatte::MontrerBarre()
{
    BarreDesTaches::montrer();
}

void MonLatte::Decharge(QWidget* fenetre)
{
    if (fenetre)
        fenetre->close();
}

// ---------------------------------------------------------------- opening a course

void MonLatte::Charge_Click()
{
    CC = true;
    Bip(1);
    OuvreVuzaz();
}

void MonLatte::OuvreVuzaz()
{
    if (m_termine)
        return;
    PTiming->hide();
    SuiviTiming = false;
    Decharge(FenConfig);
    InhibFocus = true;

    // What is open now comes back when the opening gives no course.
    Cours avant{m_entrees, Chemin, Programme, Vues, Etap};

    if (!CC && !m_coursLigneCommande.isEmpty()) {
        Programme = m_coursLigneCommande;
        ChargeEtAffiche(avant);
        return;
    }

    Vues = 0;
    Etap = 0;
    NumPage = 0;
    Ata.clear();

    bool defaut = false;
    if (!CC) {
        const QDate jour = LocaleSysteme::lireDateCourte(DernierCours::date());
        if (!jour.isValid()) {
            defaut = true;
        } else if (ReglesReprise::dernierCoursRecent(jour, Horloge::aujourdhui())) {
            Programme = DernierCours::chemin();
            if (CheminWindows::aUnLecteur(Programme)) {
                const QString natif = versNatif(Programme);
                const QFileInfo info(natif);
                if (natif.isEmpty() || !info.isFile())
                    defaut = true;
                else if (info.size() != 0) {
                    ChargeEtAffiche(avant);
                    return;
                }
            }
        }
    }

    // The open dialog; after a failure it is the second chance, and a
    // dialog that gives no usable course then counts as a cancel.
    for (int essai = defaut ? 1 : 0; essai < 2; ++essai) {
        bool echec = false;
        const QString choisi = ChoisitCours(&echec);
        if (!choisi.isEmpty()) {
            QString dossier = CheminWindows::dossier(choisi);
            if (!dossier.endsWith(u'\\'))
                dossier += u'\\';
            ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), QStringLiteral("Chemin"),
                                                     QStringLiteral("Chemin"), dossier);
            DernierCours::retenirChemin(choisi);
            Programme = choisi;
            m_entrees.fill(QString());
            ChargeEtAffiche(avant);
            return;
        }
        if (!echec)
            break;
    }

    Vues = avant.vues;
    Etap = avant.etap;
    if (Programme.isEmpty())
        Terminer();
}

QString MonLatte::ChoisitCours(bool* defaut)
{
    const QString depart = ReglagesRegistre::courant().LitReglage(
        DossierProgramme::nomApplication(), QStringLiteral("Chemin"), QStringLiteral("Chemin"), QStringLiteral("C:\\"));
    QString dossier = versNatif(depart);
    if (!NF.isEmpty()) {
        const QString fichier = CheminWindows::aUnLecteur(NF) ? versNatif(NF) : dossier + u'/' + NF;
        if (!fichier.isEmpty())
            dossier = fichier;
    }
    const QString natif = Dialogues::courant().ouvrirFichier(this, QStringLiteral("Choisissez un ATA"), dossier,
                                                            QStringLiteral("Déroulé de cours (*.SQD)|*.SQD"));
    if (natif.isEmpty())
        return QString();
    const QString choisi = versWindows(natif);
    if (choisi.isEmpty()) {
        Dialogues::courant().message(
            this,
            QStringLiteral("Le déroulé de cours « %1 » ne se trouve sur aucun des lecteurs de Vuzaz : "
                           "il ne peut pas être ouvert.").arg(natif),
            QString(), Dialogues::Icone::Exclamation);
        *defaut = true;
    }
    return choisi;
}

void MonLatte::ChargeEtAffiche(const Cours& avant)
{
    ChargeEntrees();
    if (Vues == 0) {
        // Nothing read: the course that was open stays, whole.
        m_entrees = avant.entrees;
        Chemin = avant.chemin;
        Programme = avant.programme;
        Vues = avant.vues;
        Etap = avant.etap;
    } else {
        Etap = 0;
    }
    if (!CC)
        Reprise();
    CC = false;
    F->move(Twips::versPixels(QPoint(FLeftAgr, FTopAgr)));
    Affichage();
}

void MonLatte::ChargeEntrees()
{
    Vues = 0;
    Programme = CommandeVuzaz::sansGuillemets(Programme);
    const QString natif = versNatif(Programme);
    const std::optional<QStringList> lignes =
        natif.isEmpty() ? std::nullopt : FichierTexte::lireLignes(natif);
    if (lignes && !lignes->isEmpty()) {
        Chemin = RemplaceTexte(lignes->first(), QStringLiteral("vuzaz"), QStringLiteral("Vuzaz"));
        for (qsizetype i = 1; i < lignes->size() && Vues < MaxEntrees; ++i)
            m_entrees[Vues++] = lignes->at(i);
    }
    if (Vues > 350)
        Dialogues::courant().message(this, MessageTropDeVues, QString(), Dialogues::Icone::Critique);
}

void MonLatte::Reprise()
{
    if (!m_coursLigneCommande.isEmpty()) {
        Etap = 0;
        return;
    }
    const std::optional<int> index =
        ReglesReprise::indexDeReprise(FichierReprise::lire(Chemin), Vues, Horloge::aujourdhui());
    if (!index)
        return;
    Etap = *index;
    Page->setText(entree(Etap));
}

void MonLatte::EnregistrePage()
{
    Bip(1);
    FichierReprise::ecrire(Chemin, Etap, Horloge::aujourdhui());
}

void MonLatte::Retour_Click()
{
    Bip(1);
    const std::optional<FichierReprise::Lecture> l = FichierReprise::lire(Chemin);
    if (!l || l->index < 0 || l->index >= Vues)
        return;
    Etap = l->index;
    Affichage();
    AfficheMenu(false);
}

// ---------------------------------------------------------------- showing an entry

QString MonLatte::entree(int i) const
{
    return i >= 0 && i < MaxEntrees ? m_entrees[static_cast<size_t>(i)] : QString();
}

void MonLatte::AllerA(int index)
{
    if (m_termine || Vues <= 0)
        return;
    Etap = std::clamp(index, 0, std::min(Vues, MaxEntrees) - 1);
    Affichage();
}

void MonLatte::Affichage()
{
    if (m_termine || Etap < 0 || Etap >= MaxEntrees)
        return;
    const int numero = ++m_numeroAffichage;
    pointeurOccupe(true);
    InhibFocus = false;
    Frame2->hide();
    Vue2->hide();
    Vue->show();
    AnnonceSuivante();
    EcritTeleInst();
    Label1->setText(QString::number(Etap + 1));
    Label2->setText(QString::number(Vues));
    Text2->clear();
    Vue->clear();
    if (Chemin.isEmpty()) {
        pointeurOccupe(false);
        return;
    }
    const QSize ecran = Ecran::tailleTwips();
    placer(Vue, 0, 0, ecran.width(), ecran.height() - 885);
    pointeurOccupe(true);

    const QString e = entree(Etap);
    m_genreAffiche = EntreeDeroule::genre(e, Chemin, &ExisteFichier);
    m_cibleAffichee = m_genreAffiche == GenreEntree::EntreeDocument
        ? EntreeDeroule::cheminDocument(e, Chemin, &ExisteFichier)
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
    if (m_termine || numero != m_numeroAffichage)
        return; // a later display has the screen
    pointeurOccupe(false);
    anticiperVoisines();
}

void MonLatte::anticiperVoisines()
{
    if (Chemin.isEmpty())
        return;
    const QSize ecran = Ecran::tailleTwips();
    QList<DecodeurVues::Demande> demandes;
    for (int i : {Etap + 1, Etap - 1}) {
        if (i < 0 || i >= Vues)
            continue;
        const QString e = entree(i);
        const GenreEntree g = EntreeDeroule::genre(e, Chemin, &ExisteFichier);
        if (g == GenreEntree::EntreeVue || (g == GenreEntree::EntreePhoto && AfPhoto))
            demandes.append({Chemin + u'\\' + e,
                             g == GenreEntree::EntreePhoto ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree,
                             ecran, Ecran::dpi()});
    }
    m_decodeur->anticiper(demandes);
}

void MonLatte::FondNoir()
{
    Fond(Qt::black);
    if (PTiming->isVisible()) {
        PTiming->setAutoFillBackground(true);
        PTiming->setPalette(palette());
        MajTiming(*this);
    }
}

void MonLatte::Fond(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(F)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
    }
}

void MonLatte::CouleurCompteurs(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Line1)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, couleur);
        w->setPalette(p);
    }
}

void MonLatte::ArreteFilm()
{
    Film->arreter();
    Film->hide();
    Film->move(Twips::versPixels(-100000), Film->y());
}

// The handlers of the kinds of entry that show no picture.
void MonLatte::OuvreDocument(const QString& chemin)
{
    OuvertureDocument::ouvrir(*this, chemin, chemin != entree(Etap));
}
void MonLatte::LanceProgramme(const QString& e) { LancementProgramme::lancer(*this, e); }
void MonLatte::OuvreCoursSuivant(const QString& e) { RenvoiCours::ouvrir(*this, e); }
void MonLatte::AfficheExercice(const QString& e) { AffichageExercice::afficher(*this, e); }
void MonLatte::AfficheMessage(const QString& e) { AffichageMessage::afficher(*this, e); }
void MonLatte::AfficheFilm(const QString& e) { AffichageFilm::afficher(*this, e); }

// ---------------------------------------------------------------- film options

void MonLatte::ChFilm_Click(int) { AppliqueOptionsFilm(); }
void MonLatte::Optaille_Click(int index) { OptionsFilm::choisirTaille(*this, index); }
void MonLatte::Command8_Click() { OptionsFilm::enregistrer(*this); }
void MonLatte::AppliqueOptionsFilm() { Film->appliquer(OptionsFilm::options(*this)); }

void MonLatte::AnnonceSuivante()
{
    if (m_dansAnnonce)
        return;
    m_dansAnnonce = true;
    AnnonceEntrees::annoncer(*this);
    m_dansAnnonce = false;
}
// Strip pictures at rest: comes with the strip's pictures.
void MonLatte::RetablitIcones(int) {}

void MonLatte::AfficheMenu(bool complet)
{
    FraTTT->hide();
    // Every button in the full layout; in the reduced one only the previous
    // and next buttons, the page, the counter and Montre, which brings the
    // full layout back. Which one is shown is told by Help.
    for (QLabel* b : F->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (b->property("menuComplet").toBool())
            b->setVisible(complet);
    Montre->setVisible(!complet);
    F->move(Twips::versPixels(complet ? QPoint(FLeftAgr, FTopAgr) : QPoint(FLeftRed, FTopRed)));
    F->show();
    F->raise();
    // Over the second view, the full strip tells again what comes next
    // (never when the announcement itself asks for the full strip).
    if (complet && Vue2->isVisible())
        AnnonceSuivante();
}

// ---------------------------------------------------------------- link to the console

void MonLatte::EcritTeleInst()
{
    const QString code = AtaDuChemin(Chemin);
    if (!code.isEmpty())
        Ata = code;
    if (TeleInst.isEmpty() || !Reseau)
        return;
    if (Ata.isEmpty())
        Ata = AtaDuVuzaz(QString(), Programme);
    FichierTelecommande::Position p;
    p.ata = Ata;
    p.entree = entree(Etap);
    p.vues = Vues;
    p.suivante = Etap + 1 < Vues ? entree(Etap + 1) : QString();
    p.etape = Etap;
    FichierTelecommande::ecrire(TeleInst, p); // a failed write is passed over
}

void MonLatte::TestReseau()
{
    if (!FichierTelecommande::testerLien(TeleInst))
        Reseau = false;
}

void MonLatte::EffaceTeleInst()
{
    FichierTelecommande::effacer(TeleInst);
}

// ---------------------------------------------------------------- keys and housekeeping

bool MonLatte::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::KeyPress && objet->isWidgetType()
        && static_cast<QWidget*>(objet)->window() == this) {
        auto* touche = static_cast<QKeyEvent*>(evenement);
        const int code = ToucheVirtuelle::depuisEvenement(touche);
        if (code == VK::ESCAPE || code == 'Q') {
            KeyDown(code, touche->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void MonLatte::KeyDown(int codeTouche, Qt::KeyboardModifiers)
{
    if (m_termine)
        return;
    switch (codeTouche) {
    case VK::ESCAPE: {
        // Leaves at once; nothing is saved.
        QCoreApplication::processEvents();
        EffaceTeleInst();
        if (StagiaireON) {
            QString fin = QStringLiteral("End");
            TelecStagiaire(*this, fin);
        }
        Terminer();
        break;
    }
    case 'Q':
        DemandeQuitter();
        break;
    default:
        break;
    }
}

void MonLatte::DemandeQuitter()
{
    Timer1->stop();
    Charge(FenQuitter)->montrer();
}

void MonLatte::Timer1_Timer()
{
    RetablitIcones(0);
    if (SuiviTiming)
        MajTiming(*this);
    if (CuR)
        Vue->setCursor(Qt::BlankCursor);
    if (Variables::GardeFocus && !InhibFocus)
        Text2->setFocus();
}
