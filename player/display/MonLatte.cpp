#include "MonLatte.h"
#include "TexteBrut.h"
#include "AffichageExercice.h"
#include "AffichageFilm.h"
#include "AffichageImage.h"
#include "AffichageMessage.h"
#include "AnnonceEntrees.h"
#include "AnnoncePause.h"
#include "Apercu.h"
#include "BandeauLecteur.h"
#include "BarreDesTaches.h"
#include "Bip.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ClavierLecteur.h"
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
#include "GestesSouris.h"
#include "Horloge.h"
#include "IconesLecteur.h"
#include "InitPauses.h"
#include "LanceDuzovodoridu.h"
#include "LanceInstructeur.h"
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
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QPainter>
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
using DispositionBandeau::HauteurF;
using DispositionBandeau::LargeurF;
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

// The pointer picture over the view while the pointer is hidden: 32 x 32
// pixels, transparent but for a 2 x 2 dot at its centre.
QCursor pointeurCache()
{
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.fillRect(15, 15, 2, 2, Qt::black);
    g.end();
    return QCursor(p, 16, 16);
}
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
    TexteBrut::etiquettes(this);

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

    // The control strip F and its tooltip.
    m_bandeau = std::make_unique<BandeauLecteur>(*this);
    const int coteIco = Twips::versPixels(480);
    for (int i = 0; i < IconesLecteur::nombreIco; ++i)
        Ico[size_t(i)] = IconesLecteur::ico(i, coteIco);
    ImageCommand1 = IconesLecteur::baseDeDonnees(coteIco);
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

    IconE = pointeurCache();
    ICOFlec = QCursor(Qt::ArrowCursor);

    // The places that answer the mouse.
    m_gestes = new GestesSouris(
        this, [this](CibleSouris c, GesteSouris g, Qt::MouseButton b) { Souris(c, g, b); },
        [this](CibleSouris c, QPoint xy) { SourisBouge(c, xy); });
    m_gestes->suivre(this, CibleSouris::Fond);
    m_gestes->suivre(Vue, CibleSouris::Vue);
    m_gestes->suivre(SENSE, CibleSouris::SENSE);
    m_gestes->suivre(F, CibleSouris::Bandeau);
    for (const DispositionBandeau::Controle& c : DispositionBandeau::controles())
        m_gestes->suivre(m_bandeau->bouton(c.cible), c.cible);
    m_gestes->suivre(Label3, CibleSouris::Label3);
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
    BasculeCurseur();
    AfficheMenu(true);
}

void MonLatte::Terminer()
{
    if (m_enTerminer)
        return;
    m_enTerminer = true;
    // The last command ("End") reaches the stations before the command file
    // goes; a server out of reach holds the end no longer than its time-outs.
    FinEnvoisStagiaires();
    AffichageImage::abandonner(*this);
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
        // Nothing read: the course that was open stays, whole, and the entry
        // on screen is not run again (no program, document or box twice).
        m_entrees = avant.entrees;
        Chemin = avant.chemin;
        Programme = avant.programme;
        Vues = avant.vues;
        Etap = avant.etap;
        if (Vues > 0) {
            CC = false;
            return;
        }
    } else {
        Etap = 0;
    }
    if (!CC)
        Reprise();
    CC = false;
    m_bandeau->placer(QPoint(FLeftAgr, FTopAgr));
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
    AffichageImage::abandonner(*this);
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
    if (!AffichageImage::enAttente(*this))
        pointeurOccupe(false); // else the view fetched from the site ends the display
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

void MonLatte::AfficheMenu(bool complet)
{
    m_bandeau->AfficheMenu(complet);
    Text2->setFocus();
    // Over the second view, the full strip tells again what comes next
    // (never when the announcement itself asks for the full strip).
    if (complet && Vue2->isVisible())
        AnnonceSuivante();
}

void MonLatte::RetablitIcones(int bouton)
{
    m_bandeau->RetablitIcones(bouton);
}

void MonLatte::EffaceCadres()
{
    m_bandeau->EffaceCadres();
}

void MonLatte::PlaceBulle(int x)
{
    m_bandeau->PlaceBulle(x);
}

void MonLatte::EnregistrePositions()
{
    m_bandeau->EnregistrePositions();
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
        // A key of the map goes no further than the window; in move mode no
        // key does. The others reach the control that has the focus.
        const bool prise = Deplace || ClavierLecteur::action(code, false) != ActionLecteur::Aucune;
        if (prise) {
            KeyDown(code, touche->modifiers());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void MonLatte::KeyDown(int codeTouche, Qt::KeyboardModifiers modificateurs)
{
    if (m_termine)
        return;
    if (!Deplace) {
        Agit(ClavierLecteur::action(codeTouche, false));
        return;
    }
    // Move mode: D ends it, the arrows move the strip; after any key the
    // strip's place is noted as the place of the layout shown.
    const int pas = ClavierLecteur::pas(modificateurs);
    switch (ClavierLecteur::action(codeTouche, true)) {
    case ActionLecteur::FinDeplacement:
        Deplace = false;
        Ldeplace->setVisible(Ldeplace->isHidden());
        Text2->setFocus();
        EnregistrePositions();
        break;
    case ActionLecteur::BandeauGauche: m_bandeau->deplacer(-pas, 0); break;
    case ActionLecteur::BandeauDroite: m_bandeau->deplacer(pas, 0); break;
    case ActionLecteur::BandeauHaut: m_bandeau->deplacer(0, -pas); break;
    case ActionLecteur::BandeauBas: m_bandeau->deplacer(0, pas); break;
    default: break;
    }
    m_bandeau->notePosition();
}

void MonLatte::Souris(CibleSouris cible, GesteSouris geste, Qt::MouseButton bouton)
{
    if (m_termine)
        return;
    Agit(SourisLecteur::action(cible, geste, bouton));
}

void MonLatte::SourisBouge(CibleSouris cible, QPoint xy)
{
    if (m_termine)
        return;
    switch (cible) {
    case CibleSouris::Vue:
        // The pointer shows again; the next housekeeping tick hides it.
        Vue->setCursor(ICOFlec);
        RetablitIcones(0);
        break;
    case CibleSouris::SENSE:
        RetablitIcones(0);
        break;
    case CibleSouris::Fond:
    case CibleSouris::Label3:
        break;
    default:
        m_bandeau->survol(cible, Twips::depuisPixels(xy.x()));
        break;
    }
}

void MonLatte::Agit(ActionLecteur action)
{
    if (m_termine)
        return;
    // The displays yield to the event loop: what follows one runs only
    // while the window is still there and the player has not ended.
    const QPointer<MonLatte> garde(this);
    const auto encore = [&] { return garde && !m_termine; };
    using A = ActionLecteur;
    switch (action) {
    case A::Aucune:
        break;
    case A::AvanceBouton:
        DernBouton = 2;
        VueSuivante();
        break;
    case A::ReculeBouton:
        DernBouton = 1;
        VuePrecedente();
        break;
    case A::Repete:
        if (DernBouton == 2)
            VueSuivante();
        else if (DernBouton == 1)
            VuePrecedente();
        break;
    case A::VueSuivante: VueSuivante(); break;
    case A::VuePrecedente: VuePrecedente(); break;
    case A::SauteDeux: PPlus_Click(); break;
    case A::ReculeDeux: MMoins_Click(); break;
    case A::PremiereEnregistre:
        EnregistrePage();
        PremiereVue();
        if (encore() && !TextInst->isHidden())
            ChargeTexteInst();
        break;
    case A::DerniereEnregistre:
        if (AllerALaFin() && encore() && !TextInst->isHidden())
            ChargeTexteInst();
        break;
    case A::PremiereVue: PremiereVue(); break;
    case A::DerniereVue: Dern_Click(); break;
    case A::RetourPage: Retour_Click(); break;
    case A::ChercherPage:
        EnregistrePage();
        ChercherPage();
        break;
    case A::Menu: AfficheMenu(Help->isHidden()); break;
    case A::MenuComplet: AfficheMenu(true); break;
    case A::OptionsFilm:
        Frame2->setVisible(Frame2->isHidden());
        Text2->setFocus();
        break;
    case A::TexteInstructeur:
        Bip(1);
        if (!TextInst->isHidden()) {
            TextInst->hide();
            Command1->hide();
        } else {
            TextInst->clear();
            TextInst->setTextColor(QColor(255, 0, 0));
            TextInst->insertPlainText(QStringLiteral("Chargement..."));
            Affichage();
            if (!encore())
                break;
            ChargeTexteInst();
            TextInst->show();
        }
        Text2->setFocus();
        break;
    case A::Curseur: BasculeCurseur(); break;
    case A::DeuxiemeVue: DeuxiemeVue(); break;
    case A::Aide: Help_Click(); break;
    case A::DebutDeplacement:
        Deplace = true;
        Ldeplace->setVisible(Ldeplace->isHidden());
        Ldeplace->raise();
        Text2->setFocus();
        Bip(4);
        break;
    case A::Quitter: DemandeQuitter(); break;
    case A::Echap:
        // Leaves at once; nothing is saved. The text files are written
        // whole and closed by their writers: no file is left open here.
        QCoreApplication::processEvents();
        if (!encore())
            return;
        EffaceTeleInst();
        if (StagiaireON) {
            QString fin = QStringLiteral("End");
            TelecStagiaire(*this, fin);
            QCoreApplication::processEvents();
            if (!encore())
                return;
        }
        QCoreApplication::processEvents();
        if (encore())
            Terminer();
        break;
    case A::ChangeCours: Charge_Click(); break;
    case A::Heure: AfficheHeure(); break;
    case A::Instructeur: LanceInstructeur(*this); break;
    case A::Concepteur: LanceDuzovodoridu(*this); break;
    case A::Timing: {
        Config* c = Charge(FenConfig);
        c->setWindowModality(Qt::ApplicationModal);
        c->show();
        break;
    }
    case A::Stagiaires: BasculeStagiaires(); break;
    case A::Apercu:
        if (!FenApercu || !FenApercu->chargee())
            Charge(FenApercu)->show();
        break;
    case A::FinDeplacement:
    case A::BandeauGauche:
    case A::BandeauDroite:
    case A::BandeauHaut:
    case A::BandeauBas:
        break; // move mode: see KeyDown
    }
}

// ---------------------------------------------------------------- moves

void MonLatte::VueSuivante()
{
    if (m_termine)
        return;
    Plus->setFrameShape(QFrame::Box);
    // A break that is due is announced instead of the move.
    struct Moment {
        float heure;
        bool fait;
        const char* code;
    };
    for (const Moment& p : {Moment{Depart, PauseDep, "PD"}, Moment{Soir, PauseA, "PA"},
                            Moment{Dejeuner, PauseDej, "PB"}, Moment{Matin, PauseM, "PM"}}) {
        if (!p.fait && HeurePassee(p.heure)) {
            Raison = QString::fromLatin1(p.code);
            AnnoncePause(*this);
            return;
        }
    }
    if (!Raison.isEmpty())
        Decharge(FenPause);
    if (Vues <= 0) {
        EffaceCadres();
        return;
    }
    Etap = Etap + 1;
    if (Etap >= Vues) {
        Etap = Vues - 1;
        EffaceCadres();
        return;
    }
    AfficheVoisine();
}

void MonLatte::VuePrecedente()
{
    if (m_termine)
        return;
    Moins->setFrameShape(QFrame::Box);
    Etap = Etap - 1;
    if (Etap < 0 || Vues <= 0) {
        Etap = 0;
        EffaceCadres();
        return;
    }
    if (Etap >= Vues)
        Etap = Vues - 1;
    AfficheVoisine();
}

void MonLatte::AfficheVoisine()
{
    const QPointer<MonLatte> garde(this);
    AfficheDeplacement(true);
    if (garde && !m_termine)
        EffaceCadres();
}

void MonLatte::AfficheDeplacement(bool replieMenu)
{
    Page->setText(entree(Etap));
    if (replieMenu && !Help->isHidden())
        AfficheMenu(false);
    if (!TextInst->isHidden())
        RafraichitTexteInst();
    Affichage();
}

void MonLatte::PremiereVue()
{
    if (m_termine || Vues <= 0)
        return;
    Etap = 0;
    Affichage();
}

int MonLatte::derniereCible() const
{
    if (Vues <= 0)
        return -1;
    const int derniere = std::min(Vues, MaxEntrees) - 1;
    return entree(derniere).left(6) == u"OUVRIR" ? derniere - 1 : derniere;
}

void MonLatte::Dern_Click()
{
    if (!m_termine)
        AllerALaFin();
}

bool MonLatte::AllerALaFin()
{
    EnregistrePage();
    const int cible = derniereCible();
    if (cible < 0)
        return false;
    Etap = cible;
    Affichage();
    return true;
}

void MonLatte::PPlus_Click()
{
    if (m_termine || Vues <= 0)
        return;
    Etap = Etap + 2;
    if (Etap > Vues - 1) {
        Etap = Vues - 1;
        Text2->setFocus();
    }
    AfficheDeplacement(false);
}

void MonLatte::MMoins_Click()
{
    if (m_termine || Vues <= 0)
        return;
    Etap = Etap - 2;
    if (Etap <= 0) {
        Etap = 0;
        Text2->setFocus();
    }
    if (Etap > Vues - 1)
        Etap = Vues - 1;
    AfficheDeplacement(false);
}

void MonLatte::BasculeCurseur()
{
    CuR = !CuR;
    Vue->setCursor(CuR ? IconE : ICOFlec);
    Text2->setFocus();
}

void MonLatte::BasculeStagiaires()
{
    StagiaireON = !StagiaireON;
    const QPointer<MonLatte> garde(this);
    const QPointer<Quitter> q = Charge(FenQuitter);
    q->montrer();
    if (!garde || m_termine || !q)
        return;
    q->Frame3->move(0, q->Frame3->y());
    q->Frame3->raise();
    q->Line1->setVisible(!StagiaireON);
    q->Line2->setVisible(!StagiaireON);
    {
        // The box is set without running its own handler.
        const QSignalBlocker silence(q->Check2);
        q->Check2->setChecked(StagiaireON);
    }
    if (StagiaireON) {
        QString vue = entree(Etap);
        TelecStagiaire(*this, vue);
    } else {
        Istag->hide();
        QString fin = QStringLiteral("End");
        TelecStagiaire(*this, fin);
        // Off, the marker stays hidden whatever the uploads end with.
        OublieResultatsStagiaires();
        if (garde && !m_termine)
            Affichage();
    }
    if (!garde || !q)
        return;
    q->Frame3->move(Twips::versPixels(10000), q->Frame3->y());
    Decharge(q);
    Text2->setFocus();
}

void MonLatte::DemandeQuitter()
{
    Timer1->stop();
    Charge(FenQuitter)->montrer();
}

void MonLatte::AfficheHeure()
{
    Charge(FenFormHeure);
}

void MonLatte::Timer1_Timer()
{
    RetablitIcones(0);
    if (SuiviTiming)
        MajTiming(*this);
    if (CuR)
        Vue->setCursor(IconE);
    if (Variables::GardeFocus && !InhibFocus)
        Text2->setFocus();
}

// ---------------------------------------------------------------- pieces still to come

// The instruction texts of the views: the panel TextInst opens and closes
// with key I; its text comes with the text database of the player.
void MonLatte::ChargeTexteInst() {}
void MonLatte::RafraichitTexteInst() {}
// The page keypad (key P).
void MonLatte::ChercherPage() {}
// The second view (key 2).
void MonLatte::DeuxiemeVue() {}
// The keyboard help (F1 and the Help button).
void MonLatte::Help_Click() {}
