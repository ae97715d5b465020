#include "MonLatte.h"
#include "TexteBrut.h"
#include "AffichageExercice.h"
#include "AideClavier.h"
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
#include "ClavierLecteur.h"
#include "CommandeVuzaz.h"
#include "Config.h"
#include "DecodeurVues.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EcranProjection.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "FichierReprise.h"
#include "FichierTelecommande.h"
#include "FormHeure.h"
#include "GestesSouris.h"
#include "Horloge.h"
#include "IconesLecteur.h"
#include "InitPauses.h"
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
#include "Quitter.h"
#include "RecherchePage.h"
#include "SecondeVue.h"
#include "TexteInstructeur.h"
#include "ReglagesVuzaz.h"
#include "SortieSauvegarde.h"
#include "RenvoiCours.h"
#include "TelechargementVue.h"
#include "TelecStagiaire.h"
#include "Timing.h"
#include "ToucheVirtuelle.h"
#include "Twips.h"
#include "frmSplash.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QPainter>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QTimer>

namespace {
// Design sizes, twips.
using DispositionBandeau::HauteurF;
using DispositionBandeau::LargeurF;
constexpr int HauteurSENSE = 855;
constexpr int TaillePTiming = IndicateurTiming::cote;
constexpr int TailleIweb = 180;
constexpr int LargeurLdeplace = 5415, HauteurLdeplace = 915;
constexpr int LargeurFrame2 = 4950, HauteurFrame2 = 2055;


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
    , m_ouverture(m_navigation, this)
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

    m_deuxieme = new SecondeVue(*this, this);
    Vue2 = m_deuxieme->Vue2;
    m_recherche = new RecherchePage(*this, this);

    // The control strip F and its tooltip.
    m_bandeau = new BandeauLecteur(this);
    F = m_bandeau;
    Plus = m_bandeau->Plus;
    Moins = m_bandeau->Moins;
    Help = m_bandeau->Help;
    Montre = m_bandeau->Montre;
    Page = m_bandeau->Page;
    Label1 = m_bandeau->Label1;
    Label2 = m_bandeau->Label2;
    Line1 = m_bandeau->Line1;
    FraTTT = m_bandeau->FraTTT;
    LTTT = m_bandeau->LTTT;
    connect(m_bandeau, &BandeauLecteur::geste, this, &MonLatte::Souris);
    const int coteIco = Twips::versPixels(480);
    for (int i = 0; i < IconesLecteur::nombreIco; ++i)
        Ico[size_t(i)] = IconesLecteur::ico(i, coteIco);
    ImageCommand1 = IconesLecteur::baseDeDonnees(coteIco);
    SENSE = etiquette(this, "SENSE");
    SENSE->setAttribute(Qt::WA_TranslucentBackground);

    PTiming = new IndicateurTiming(this);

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

    Ldeplace = etiquette(this, "Ldeplace");
    Ldeplace->setText(QStringLiteral("Déplacement"));
    Ldeplace->setAlignment(Qt::AlignCenter);
    QFont policeDeplace(QStringLiteral("Arial"));
    policeDeplace.setPointSize(36);
    policeDeplace.setBold(true);
    Ldeplace->setFont(policeDeplace);
    Ldeplace->setStyleSheet(QStringLiteral("color: rgb(255,0,0); background: black;"));
    Ldeplace->hide();

    m_texteInst = new TexteInstructeur(*this, ImageCommand1, this);
    TextInst = m_texteInst->TextInst;
    Command1 = m_texteInst->Command1;

    m_aide = new AideClavier(*this, this);

    Film = LecteurFilm::creer(this);
    Film->setObjectName(QStringLiteral("Film"));
    placer(Film, 245745, 195, 6630, 5595);
    Film->hide();

    // Over the film, so that the film options can be seen while it plays.
    Frame2 = new QGroupBox(QStringLiteral("Films"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->hide();

    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    placer(Text2, -1000, 10, 495, 285);
    m_optionsFilm = new OptionsFilm(*Frame2, *Film, Ico[6], *Text2, this);

    IconE = pointeurCache();
    ICOFlec = QCursor(Qt::ArrowCursor);

    // The places that answer the mouse.
    m_gestes = new GestesSouris(
        this, [this](CibleSouris c, GesteSouris g, Qt::MouseButton b) { Souris(c, g, b); },
        [this](CibleSouris c, QPoint xy) { SourisBouge(c, xy); });
    m_gestes->suivre(this, CibleSouris::Fond);
    m_gestes->suivre(Vue, CibleSouris::Vue);
    m_gestes->suivre(SENSE, CibleSouris::SENSE);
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
    InitPauses(m_pauses);
    m_lien.definirActif(true);

    // The window over the whole screen, and the corner pictures.
    const QSize ecran = Ecran::tailleTwips();
    const int W = ecran.width(), H = ecran.height();
    setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    m_decodeur->definirEcran(Ecran::taillePixels());
    placer(PTiming, 10, H - (TaillePTiming + 10), TaillePTiming, TaillePTiming);
    placer(Iweb, W - TailleIweb - 30, 30, TailleIweb, TailleIweb);

    TeleCom = DossierProgramme::fichier(QStringLiteral("vueelev.vus"));
    m_reglages = ReglagesVuzaz::lire(ecran, QSize(LargeurF, HauteurF));
    m_lien.definirChemin(m_reglages.teleInst);
    m_pauses.definirHeures({m_reglages.matin, m_reglages.dejeuner, m_reglages.soir, m_reglages.depart});
    StagiaireON = m_reglages.stagiaires;
    AfPhoto = true;
    m_pauses.marquerPassees();

    m_bandeau->definirPlaces({m_reglages.fLeftAgr, m_reglages.fTopAgr}, {m_reglages.fLeftRed, m_reglages.fTopRed});

    // Bottom band, corner and text placements.
    placer(SENSE, 0, H - HauteurSENSE, W, HauteurSENSE);
    m_deuxieme->placer(ecran);
    placer(Ldeplace, W / 2 - LargeurLdeplace / 2, H / 2 - HauteurLdeplace / 2, LargeurLdeplace, HauteurLdeplace);
    m_texteInst->placer(ecran);
    PTiming->setCursor(Label3->cursor());

    placer(Frame2, 0, H - HauteurFrame2 - 200, LargeurFrame2, HauteurFrame2);

    m_optionsFilm->restaurer();

    // Full screen on the projector's monitor before the course opens, so
    // that the open dialog comes over the player's white screen.
    if (!EcranProjection::pleinEcran(this))
        show();
    Timer1->start();

    TestReseau();

    const CommandeVuzaz::Cours cours = CommandeVuzaz::depuisArguments(m_arguments);
    if (!cours.erreur.isEmpty())
        Dialogues::courant().message(this, cours.erreur, QString(), Dialogues::Icone::Exclamation);
    m_ouverture.definirLigneCommande(cours.fichier);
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
    if (m_reglages.imageWeb) {
        const QString tmp = TelechargementVue::fichierTMP();
        if (!tmp.isEmpty())
            QFile::remove(tmp);
    }
    const QString commandes = versNatif(TeleCom);
    if (!commandes.isEmpty())
        QFile::remove(commandes);
    // The remote-control file is deleted, or its last content written,
    // before the player ends; a disk that does not answer holds it no
    // longer than a few seconds.
    m_lien.attendre(5000);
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
    Bip(m_reglages, 1);
    OuvreVuzaz();
}

void MonLatte::OuvreVuzaz()
{
    if (m_termine)
        return;
    arreterSuiviTiming();
    InhibFocus = true;

    // What is open now comes back when the opening gives no course.
    const NavigationCours::Cours avant = m_navigation.cours();
    const OuvertureCours::Choix choix = m_ouverture.choisir(CC, NF, avant);
    if (!choix.ligneCommande)
        Ata.clear();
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
        CC = false;
        return;
    }
    if (!CC && m_ouverture.reprendre())
        Page->setText(entree(m_navigation.etap()));
    CC = false;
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
    if (m_termine || !m_navigation.allerA(index))
        return;
    Affichage();
}

void MonLatte::Affichage()
{
    if (m_termine)
        return;
    const int etap = m_navigation.etap();
    const QString& chemin = m_navigation.chemin();
    const int numero = ++m_numeroAffichage;
    AffichageImage::abandonner(*this);
    pointeurOccupe(true);
    InhibFocus = false;
    Frame2->hide();
    Vue2->hide();
    Vue->show();
    AnnonceSuivante();
    EcritTeleInst();
    Label1->setText(QString::number(etap + 1));
    Label2->setText(QString::number(m_navigation.vues()));
    Text2->clear();
    Vue->clear();
    if (chemin.isEmpty()) {
        pointeurOccupe(false);
        return;
    }
    const QSize ecran = Ecran::tailleTwips();
    placer(Vue, 0, 0, ecran.width(), ecran.height() - 885);
    pointeurOccupe(true);

    // The picture to show is decoded first, then those a move can reach;
    // views passed over are no longer decoded.
    anticiperVoisines();
    const QString e = entree(etap);
    m_genreAffiche = EntreeDeroule::genre(e, chemin, &ExisteFichier);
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
    if (m_termine || numero != m_numeroAffichage)
        return; // a later display has the screen
    if (!AffichageImage::enAttente(*this))
        pointeurOccupe(false); // else the view fetched from the site ends the display
}

void MonLatte::anticiperVoisines()
{
    const QString& chemin = m_navigation.chemin();
    if (chemin.isEmpty())
        return;
    const QSize ecran = Ecran::tailleTwips();
    QList<DecodeurVues::Demande> demandes;
    // The entry shown first, then those the next move can reach.
    for (int i : QList<int>{m_navigation.etap()} + m_navigation.atteignables()) {
        const QString e = entree(i);
        const GenreEntree g = EntreeDeroule::genre(e, chemin, &ExisteFichier);
        if (g == GenreEntree::EntreeVue || (g == GenreEntree::EntreePhoto && AfPhoto))
            demandes.append({chemin + u'\\' + e,
                             g == GenreEntree::EntreePhoto ? DecodeurVues::Mise::Photo : DecodeurVues::Mise::Etiree,
                             ecran, Ecran::dpi()});
    }
    m_decodeur->anticiper(demandes);
}

void MonLatte::FondNoir()
{
    fond(Qt::black);
    rafraichirTiming();
}

void MonLatte::rafraichirTiming()
{
    RafraichitTiming(*this);
}

void MonLatte::arreterMenage()
{
    Timer1->stop();
}

void MonLatte::relancerMenage()
{
    Timer1->start();
}

void MonLatte::arreterSuiviTiming()
{
    PTiming->hide();
    SuiviTiming = false;
    Decharge(FenConfig);
}

void MonLatte::marquerSuiviTiming(const QString& ata, const QString& finEstimee)
{
    AtAST = ata;
    SuiviTiming = true;
    Label3->setToolTip(finEstimee);
}

QIcon MonLatte::imageLabel3() const
{
    return QIcon(Label3->cursor().pixmap());
}

void MonLatte::ouvrirDurees()
{
    MontreModal(Charge(FenTiming));
}

void MonLatte::ouvrirSuiviTiming()
{
    MontreModal(Charge(FenConfig));
}

void MonLatte::montrerEcranPause()
{
    Charge(FenPause)->montrer();
}

namespace {
// A window loaded when it is not, by `creer`.
template <class Fenetre, class Creation>
Fenetre* charger(QPointer<Fenetre>& fenetre, Creation creer)
{
    if (!fenetre || !fenetre->chargee())
        fenetre = creer();
    return fenetre;
}
}

Pause* MonLatte::Charge(QPointer<Pause>& fenetre)
{
    return charger(fenetre, [this] { return new Pause(*this, m_pauses); });
}

Apercu* MonLatte::Charge(QPointer<Apercu>& fenetre)
{
    return charger(fenetre, [this] { return new Apercu(*this, m_navigation); });
}

Quitter* MonLatte::Charge(QPointer<Quitter>& fenetre)
{
    return charger(fenetre, [this] {
        return new Quitter(*this, *this, *this, [this](Quitter& q) { SortieSauvegarde(*this, *this, q); });
    });
}

Config* MonLatte::Charge(QPointer<Config>& fenetre)
{
    return charger(fenetre, [this] { return new Config(*this, *this, m_reglages); });
}

Timing* MonLatte::Charge(QPointer<Timing>& fenetre)
{
    return charger(fenetre, [this] { return new Timing(*this, *this); });
}

frmSplash* MonLatte::Charge(QPointer<frmSplash>& fenetre)
{
    return charger(fenetre, [this] { return new frmSplash(*this, FenQuitter, [this] { Terminer(); }); });
}

void MonLatte::etiquetterPage(const QString& page)
{
    Page->setText(page);
}

QString MonLatte::pageAffichee() const
{
    return Page->text();
}

void MonLatte::definirPointeurVue(const QCursor& pointeur)
{
    ICOFlec = pointeur;
    Vue->setCursor(CuR ? IconE : ICOFlec);
}

void MonLatte::marquerStagiaires(bool envoye)
{
    Istag->setVisible(envoye);
}

void MonLatte::marquerWeb(bool vue)
{
    Iweb->setVisible(vue);
}

void MonLatte::amenerDevant()
{
    PremierPlan::amener(this);
    F->update();
}

void MonLatte::rendreClavier()
{
    Text2->setFocus();
}

void MonLatte::envoyerAuxStagiaires(const QString& entree)
{
    Istag->hide();
    if (StagiaireON) {
        QString chose = entree;
        TelecStagiaire(*this, chose);
    }
}

void MonLatte::fond(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(F)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, couleur);
        w->setPalette(p);
    }
}

void MonLatte::couleurCompteurs(const QColor& couleur)
{
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Line1)}) {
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
        NF = nf;
        AfficheMenu(true);
        CC = true;
        OuvreVuzaz();
    });
}
void MonLatte::AfficheExercice(const QString& e) { AffichageExercice::afficher(*this, e); }
void MonLatte::AfficheMessage(const QString& e) { AffichageMessage::afficher(*this, e); }
void MonLatte::AfficheFilm(const QString& e) { AffichageFilm::afficher(*this, *Film, m_optionsFilm->tailleChoisie(), e); }

// ---------------------------------------------------------------- film options


void MonLatte::AnnonceSuivante()
{
    if (m_dansAnnonce)
        return;
    m_dansAnnonce = true;
    const AnnonceEntrees::Annonce a = AnnonceEntrees::annonce(m_navigation);
    const auto image = [this](int i) { return i < 0 ? ImageCommand1 : Ico[size_t(i)]; };
    for (int son : a.sons)
        Bip(m_reglages, son);
    SENSE->setToolTip(a.bulle);
    Plus->setPixmap(image(a.plus));
    Moins->setPixmap(image(a.moins));
    if (a.complet)
        AfficheMenu(true);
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
    const QString code = AtaDuChemin(m_navigation.chemin());
    if (!code.isEmpty())
        Ata = code;
    if (m_lien.chemin().isEmpty() || !m_lien.actif())
        return;
    if (Ata.isEmpty())
        Ata = AtaDuVuzaz(QString(), m_navigation.fichier());
    const int etap = m_navigation.etap();
    FichierTelecommande::Position p;
    p.ata = Ata;
    p.entree = entree(etap);
    p.vues = m_navigation.vues();
    p.suivante = entree(etap + 1);
    p.etape = etap;
    m_lien.ecrire(p);
}

void MonLatte::TestReseau()
{
    m_lien.tester();
}

void MonLatte::EffaceTeleInst()
{
    m_lien.effacer();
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

void MonLatte::SourisBouge(CibleSouris cible, QPoint)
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
    default:
        break; // the strip answers the pointer itself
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
        m_navigation.definirDernierBouton(NavigationCours::Bouton::Avance);
        VueSuivante();
        break;
    case A::ReculeBouton:
        m_navigation.definirDernierBouton(NavigationCours::Bouton::Recule);
        VuePrecedente();
        break;
    case A::Repete:
        if (const auto m = m_navigation.repetition())
            *m == NavigationCours::Mouvement::Suivante ? VueSuivante() : VuePrecedente();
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
        Bip(m_reglages, 1);
        m_texteInst->basculer();
        break;
    case A::Curseur: BasculeCurseur(); break;
    case A::DeuxiemeVue: DeuxiemeVue(); break;
    case A::Aide: Help_Click(); break;
    case A::DebutDeplacement:
        Deplace = true;
        Ldeplace->setVisible(Ldeplace->isHidden());
        Ldeplace->raise();
        Text2->setFocus();
        Bip(m_reglages, 4);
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
    case A::Concepteur:
        LanceDuzovodoridu(this, m_navigation.fichier(), [this] { EffaceTeleInst(); }, [this] { Terminer(); });
        break;
    case A::Timing: ouvrirSuiviTiming(); break;
    case A::Stagiaires: BasculeStagiaires(); break;
    case A::Apercu: Charge(FenApercu); break;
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
    if (const QString due = m_pauses.due(); !due.isEmpty()) {
        m_pauses.definirRaison(due);
        AnnoncePause(*this);
        return;
    }
    if (!m_pauses.raison().isEmpty())
        Decharge(FenPause);
    Deplacement(NavigationCours::Mouvement::Suivante);
}

void MonLatte::VuePrecedente()
{
    if (m_termine)
        return;
    Moins->setFrameShape(QFrame::Box);
    Deplacement(NavigationCours::Mouvement::Precedente);
}

void MonLatte::Deplacement(NavigationCours::Mouvement mouvement)
{
    const std::optional<NavigationCours::Arrivee> a = m_navigation.deplacer(mouvement);
    if (!a || !a->change) {
        EffaceCadres();
        return;
    }
    const QPointer<MonLatte> garde(this);
    AfficheDeplacement(true);
    if (garde && !m_termine)
        EffaceCadres();
}

void MonLatte::AfficheDeplacement(bool replieMenu)
{
    Page->setText(entree(m_navigation.etap()));
    if (replieMenu && !Help->isHidden())
        AfficheMenu(false);
    if (!TextInst->isHidden())
        RafraichitTexteInst();
    Affichage();
}

void MonLatte::PremiereVue()
{
    if (m_termine || !m_navigation.deplacer(NavigationCours::Mouvement::Premiere))
        return;
    Affichage();
}

void MonLatte::Dern_Click()
{
    if (!m_termine)
        AllerALaFin();
}

bool MonLatte::AllerALaFin()
{
    EnregistrePage();
    if (!m_navigation.deplacer(NavigationCours::Mouvement::Derniere))
        return false;
    Affichage();
    return true;
}

void MonLatte::PPlus_Click()
{
    if (m_termine)
        return;
    const std::optional<NavigationCours::Arrivee> a = m_navigation.deplacer(NavigationCours::Mouvement::PlusDeux);
    if (!a)
        return;
    if (a->butee)
        Text2->setFocus();
    AfficheDeplacement(false);
}

void MonLatte::MMoins_Click()
{
    if (m_termine)
        return;
    const std::optional<NavigationCours::Arrivee> a = m_navigation.deplacer(NavigationCours::Mouvement::MoinsDeux);
    if (!a)
        return;
    if (a->butee || a->etap == 0)
        Text2->setFocus();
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
        QString vue = entree(m_navigation.etap());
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
    if (m_reglages.gardeFocus && !InhibFocus)
        Text2->setFocus();
}

// ---------------------------------------------------------------- texts, pages, second view, help

void MonLatte::ChargeTexteInst() { m_texteInst->ChargeTexteInst(); }
void MonLatte::RafraichitTexteInst() { m_texteInst->RafraichitTexteInst(); }
void MonLatte::ChercherPage() { m_recherche->ChercherPage(); }
void MonLatte::DeuxiemeVue() { m_deuxieme->DeuxiemeVue(); }
void MonLatte::Help_Click() { m_aide->Help_Click(); }
void MonLatte::effacerAnnonce()
{
    Plus->setPixmap(QPixmap());
    Moins->setPixmap(QPixmap());
}
void MonLatte::compteurs(const QString& courant, const QString& total)
{
    Label1->setText(courant);
    Label2->setText(total);
}
void MonLatte::cacherBulle() { FraTTT->hide(); }
void MonLatte::cacherFilm() { Film->hide(); }
