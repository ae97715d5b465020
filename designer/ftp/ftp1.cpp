#include "ftp1.h"
#include "ApplicationConcepteur.h"
#include "TexteBrut.h"
#include "CadreProgression.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CommandesLocales.h"
#include "CommandesSite.h"
#include "ConnexionsSite.h"
#include "EchangesExplorateur.h"
#include "CouleurBGR.h"
#include "Dialogues.h"
#include "DispositionExplorateur.h"
#include "DossierProgramme.h"
#include "DossierTemp.h"
#include "DossiersLocaux.h"
#include "Ecran.h"
#include "EtatFTP.h"
#include "GlisserDeposer.h"
#include "JournalActions.h"
#include "LignesJournal.h"
#include "ListageSite.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "LitAppNom.h"
#include "ParametresServeur.h"
#include "ReglagesRegistre.h"
#include "Sablier.h"
#include "TailleFichierSite.h"
#include "TransfertFichier.h"
#include "VuesFichiers.h"
#include "TransfertsGlisses.h"
#include "Twips.h"
#include "ftp2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

const QString ftp1::sectionPath = QStringLiteral("path");
const QString ftp1::sectionData = QStringLiteral("data");
const QString ftp1::cleConAuto = QStringLiteral("ConAuto");
const QString ftp1::cleDrvloc = QStringLiteral("drvloc");
const QString ftp1::cleDirloc = QStringLiteral("dirloc");
const QString ftp1::cleFilloc = QStringLiteral("filloc");
const QString ftp1::clePathSite = QStringLiteral("PathSite");

namespace {
const QString fichiers = QStringLiteral(" fichiers.");

// The folder the local lists show before any is chosen: the programs' own
// folder, or the root of C: when it is missing.
QString dossierDeDepart()
{
    const QString programme = DossierProgramme::windows();
    const QString natif = versNatif(programme);
    return !natif.isEmpty() && QFileInfo(natif).isDir() ? programme : QStringLiteral("C:\\");
}

// "True", "False" or a number, as the option was stored; anything else
// leaves the option as designed (on).
bool lireOption(const QString& texte)
{
    const QString t = texte.trimmed();
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool nombre = false;
    const double v = t.toDouble(&nombre);
    return nombre ? v != 0 : true;
}

ReglagesRegistre& reglages()
{
    return ReglagesRegistre::courant();
}

EtatFTP& etat()
{
    return EtatFTP::programme();
}
}

// ---- Construction -----------------------------------------------------------------

ftp1::ftp1(QWidget* principale, QWidget* parent)
    : FenetreOccupee(parent, Qt::Window)
    , m_principale(principale)
{
    setObjectName(QStringLiteral("ftp1"));
    setWindowTitle(QStringLiteral("Serveur FTP"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    afficheConnexion = [this] { ftp2::afficher(*this); };
    construire();
    TexteBrut::etiquettes(this);
    m_echanges = std::make_unique<EchangesExplorateur>();
    m_listageSite = std::make_unique<ListageSite>(*this);
    m_connexions = std::make_unique<ConnexionsSite>(*this);
    m_commandesSite = std::make_unique<CommandesSite>(*this);
    m_commandesLocales = std::make_unique<CommandesLocales>(*this);
    m_vues = std::make_unique<VuesFichiers>(*this);
    m_glisses = std::make_unique<TransfertsGlisses>(*this);
    m_glisser = new GlisserDeposer(this);
    m_glisser->controleDe = [this](QWidget* w) { return controleDe(w); };
    m_glisser->imageSurvol = [this](QWidget* source, QWidget* cible) {
        return imageGlisser(ReglesGlisser::imageSurvol(controle(cible), controle(source)));
    };
    m_glisser->depot = [this](QWidget* source, QWidget* cible) { deposer(source, cible); };
    setMinimumSize(Twips::versPixels(DispositionExplorateur::minimum));
    resize(Twips::versPixels(QSize(12390, 9015)));
}

ftp1::~ftp1()
{
    // The server worker goes first: no result comes back to a window half gone.
    m_echanges.reset();
    m_glisser->abandonner();
    for (QWidget* w : {m_trvSiteDir->viewport(), m_trvSiteFil->viewport(), m_dirLocal->viewport(),
                       m_filLocal->viewport(), m_List1->viewport(), m_List2->viewport(), m_List3->viewport(),
                       static_cast<QWidget*>(m_fraLocal), static_cast<QWidget*>(m_fraSite)})
        w->removeEventFilter(this);
    for (int i : {1, 2, 3, 4, 5, 6, 10})
        m_BTs[i]->removeEventFilter(this);
}

QToolButton* ftp1::image(QWidget* cadre, const QString& nom, const QIcon& icone, int gauche)
{
    auto* b = new QToolButton(cadre);
    b->setObjectName(nom);
    b->setAutoRaise(true);
    b->setIcon(icone);
    b->setGeometry(Twips::versPixels(gauche, 240, 330, 330));
    return b;
}

QLabel* ftp1::porteImage(QWidget* cadre, const QString& nom, const QIcon& icone)
{
    auto* l = new QLabel(cadre);
    l->setObjectName(nom);
    l->setPixmap(icone.pixmap(Twips::versPixels(QSize(480, 480))));
    l->setGeometry(Twips::versPixels(0, 0, 480, 480));
    l->hide();
    return l;
}

QGroupBox* ftp1::volet(const QString& titre, const QString& nom)
{
    auto* cadre = new QGroupBox(titre, this);
    cadre->setObjectName(nom);
    cadre->setMouseTracking(true);
    cadre->installEventFilter(this);
    return cadre;
}

void ftp1::barreOutils(QWidget* cadre, const QString& nom, QWidget** boutons, QStyle::StandardPixmap ouvrir,
                       QStyle::StandardPixmap transfert, const std::function<void(int)>& clic)
{
    QStyle* s = style();
    const QStyle::StandardPixmap images[] = {QStyle::SP_CustomBase,           QStyle::SP_FileDialogToParent,
                                             QStyle::SP_FileDialogNewFolder,  QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_TrashIcon,            QStyle::SP_DialogDiscardButton,
                                             ouvrir};
    for (int i = 1; i <= 10; ++i) {
        if (i > 6 && i < 10)
            continue;
        QToolButton* b = image(cadre, QStringLiteral("%1(%2)").arg(nom).arg(i),
                               s->standardIcon(i == 10 ? transfert : images[i]), i == 10 ? 2280 : 120 + (i - 1) * 360);
        connect(b, &QToolButton::clicked, this, [clic, i] { clic(i); });
        // The transfer of the selected files shows with the comparison view only.
        b->setVisible(i != 10);
        boutons[i] = b;
    }
}

void ftp1::construire()
{
    construireLocal();
    construireSite();
    construireAction();

    m_Frame1 = new CadreProgression(this);
    m_Frame1->move(Twips::versPixels(QPoint(3840, 3900)));
    connect(m_Frame1, &CadreProgression::annulation, this, [this] {
        CnDl = true;
        // During a folder transfer the file on its way stops too.
        if (m_transfertDossier)
            m_echanges->annulerTout();
    });

    m_ttt = new QFrame(this);
    m_ttt->setObjectName(QStringLiteral("ttt"));
    m_ttt->setFrameShape(QFrame::NoFrame);
    m_ttt->setAutoFillBackground(true);
    QPalette fond = m_ttt->palette();
    fond.setColor(QPalette::Window, CouleurBGR::versQColor(0xC0FFFF));
    m_ttt->setPalette(fond);
    m_ttt->resize(Twips::versPixels(QSize(3690, 300)));
    m_LTTT = new QLabel(m_ttt);
    m_LTTT->setObjectName(QStringLiteral("LTTT"));
    m_LTTT->setFrameShape(QFrame::Box);
    m_LTTT->setAlignment(Qt::AlignCenter);
    m_LTTT->setGeometry(m_ttt->rect());
    m_ttt->hide();

    m_stbEtat = new QStatusBar(this);
    m_stbEtat->setObjectName(QStringLiteral("stbEtat"));
    m_stbEtat->setSizeGripEnabled(false);
    m_panneauEtat = new QLabel(ConnexionsSite::deconnecte);
    m_panneauEtat->setObjectName(QStringLiteral("Panels(1)"));
    m_stbEtat->addWidget(m_panneauEtat, 1);

    // The menu "Fichier" is never shown: it holds the automatic-connection
    // option and the connection procedure.
    m_mnuFichier = new QMenu(QStringLiteral("Fichier"), this);
    m_mnuFichier->setObjectName(QStringLiteral("mnuFichier"));
    m_MconAuto = m_mnuFichier->addAction(QStringLiteral("Connexion Auto"));
    m_MconAuto->setObjectName(QStringLiteral("MconAuto"));
    m_MconAuto->setCheckable(true);
    m_MconAuto->setChecked(true);
    m_mnuConnexion = m_mnuFichier->addAction(QStringLiteral("Nouvelle connexion"));
    m_mnuConnexion->setObjectName(QStringLiteral("mnuConnexion"));
    m_mnuFichier->addSeparator()->setObjectName(QStringLiteral("mnusep"));
    m_mnuFichier->addAction(QStringLiteral("Quitter"))->setObjectName(QStringLiteral("mnuQuitter"));
    connect(m_mnuConnexion, &QAction::triggered, this, &ftp1::procedureConnexion);

    // The toolbars' tooltips are their images' tags.
    const QStringList tags{QString(),
                           QStringLiteral("Remonter d'un niveau"),
                           QStringLiteral("Créer un dossier"),
                           QStringLiteral("Renommer le fichier"),
                           QStringLiteral("Supprimer le fichier"),
                           QStringLiteral("Supprimer le dossier")};
    for (int i = 1; i <= 5; ++i) {
        m_BTL[i]->setProperty("Tag", tags[i]);
        m_BTs[i]->setProperty("Tag", tags[i]);
    }
    m_BTL[6]->setProperty("Tag", QStringLiteral("Ouvrir le fichier"));
    m_BTs[6]->setProperty("Tag", QStringLiteral("Télécharger pour voir le fichier"));
    m_BTL[10]->setProperty("Tag", QStringLiteral("Copier les fichiers sélectionnés sur le serveur"));
    m_BTs[10]->setProperty("Tag", QStringLiteral("Télécharger les fichiers sélectionnés"));

    // Both rows' tooltips (the tag in the tooltip box, held inside the window for the site row).
    for (int i : {1, 2, 3, 4, 5, 6, 10})
        for (QWidget* b : {m_BTs[i], m_BTL[i]}) {
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }

    m_Frame1->raise();
    m_ttt->raise();
}

void ftp1::construireLocal()
{
    QStyle* s = style();
    m_fraLocal = volet(QStringLiteral("Local"), QStringLiteral("fraLocal"));
    barreOutils(m_fraLocal, QStringLiteral("BTL"), m_BTL, QStyle::SP_DialogOpenButton, QStyle::SP_ArrowUp,
                [this](int i) { BTL_Click(i); });
    m_BTL[0] = porteImage(m_fraLocal, QStringLiteral("BTL(0)"), s->standardIcon(QStyle::SP_FileIcon));
    m_BTL[7] = porteImage(m_fraLocal, QStringLiteral("BTL(7)"), s->standardIcon(QStyle::SP_DialogApplyButton));

    m_RecDelta[0] = image(m_fraLocal, QStringLiteral("RecDelta(0)"), s->standardIcon(QStyle::SP_FileDialogInfoView), 2640);
    m_RecDelta[0]->setToolTip(QStringLiteral("Liste des fichiers absents sur le site"));
    connect(m_RecDelta[0], &QToolButton::clicked, this, [this] { RecDelta_Click(0); });
    m_Vert[0] = image(m_fraLocal, QStringLiteral("Vert(0)"), s->standardIcon(QStyle::SP_FileDialogDetailedView), 3000);
    m_Vert[0]->setToolTip(QStringLiteral("Trier par date."));
    connect(m_Vert[0], &QToolButton::clicked, this, [this] { Vert_Click(0); });
    m_Vert[1] = image(m_fraLocal, QStringLiteral("Vert(1)"), s->standardIcon(QStyle::SP_FileDialogListView), 3360);
    m_Vert[1]->setToolTip(QStringLiteral("Trier par taille de fichier"));
    connect(m_Vert[1], &QToolButton::clicked, this, [this] { Vert_Click(1); });
    m_LabNB[0] = new QLabel(m_fraLocal);
    m_LabNB[0]->setObjectName(QStringLiteral("LabNB(0)"));
    m_LabNB[0]->setGeometry(Twips::versPixels(3780, 270, 1800, 285));

    m_drvLocal = new ListeLecteurs(m_fraLocal);
    m_drvLocal->setObjectName(QStringLiteral("drvLocal"));
    m_dirLocal = new ListeDossiers(m_fraLocal);
    m_dirLocal->setObjectName(QStringLiteral("dirLocal"));
    m_filLocal = new ListeFichiers(m_fraLocal);
    m_filLocal->setObjectName(QStringLiteral("filLocal"));

    auto liste = [this](const QString& nom, qint64 bgr) {
        auto* l = new QListWidget(m_fraLocal);
        l->setObjectName(nom);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QPalette p = l->palette();
        p.setColor(QPalette::Base, CouleurBGR::versQColor(bgr));
        l->setPalette(p);
        l->hide();
        return l;
    };
    m_List1 = liste(QStringLiteral("List1"), 0xC0FFFF);
    m_List3 = liste(QStringLiteral("List3"), 0xC0FFC0);

    // The lists start on the programs' folder.
    const QString depart = dossierDeDepart();
    m_drvLocal->setLecteur(depart.at(0));
    m_dirLocal->setChemin(depart);
    m_filLocal->setChemin(depart);

    // Drag sources and targets.
    for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{m_dirLocal, m_filLocal, m_List1, m_List3}) {
        v->viewport()->setMouseTracking(true);
        v->viewport()->installEventFilter(this);
    }

    connect(m_filLocal, &QAbstractItemView::pressed, this, [this] {
        if (m_appuiGauche)
            m_glisses->appuiFichierLocal();
    });
    connect(m_List3, &QAbstractItemView::pressed, this, [this] { m_vues->appuiListe3(); });

    connect(m_drvLocal, &ListeLecteurs::lecteurChange, this, &ftp1::changeLecteur);
    connect(m_dirLocal, &ListeDossiers::cheminChange, this, [this] { changeDossier(); });
}

void ftp1::construireSite()
{
    QStyle* s = style();
    m_fraSite = volet(QStringLiteral("Site"), QStringLiteral("fraSite"));
    barreOutils(m_fraSite, QStringLiteral("BTs"), m_BTs, QStyle::SP_ArrowDown, QStyle::SP_ArrowDown,
                [this](int i) { BTs_Click(i); });
    m_BTL[8] = porteImage(m_fraSite, QStringLiteral("BTL(8)"), s->standardIcon(QStyle::SP_DirIcon));
    m_BTL[9] = porteImage(m_fraSite, QStringLiteral("BTL(9)"), s->standardIcon(QStyle::SP_DirOpenIcon));

    m_RecDelta[1] = image(m_fraSite, QStringLiteral("RecDelta(1)"), s->standardIcon(QStyle::SP_FileDialogInfoView), 2640);
    m_RecDelta[1]->setToolTip(QStringLiteral("Liste des fichiers absents en local"));
    connect(m_RecDelta[1], &QToolButton::clicked, this, [this] { RecDelta_Click(1); });
    m_LabNB[1] = new QLabel(m_fraSite);
    m_LabNB[1]->setObjectName(QStringLiteral("LabNB(1)"));
    m_LabNB[1]->setGeometry(Twips::versPixels(3060, 270, 2400, 285));

    auto arbre = [this](const QString& nom) {
        auto* t = new QTreeWidget(m_fraSite);
        t->setObjectName(nom);
        t->setHeaderHidden(true);
        t->setColumnCount(1);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->setExpandsOnDoubleClick(false);
        t->viewport()->setMouseTracking(true);
        t->viewport()->installEventFilter(this);
        return t;
    };
    m_trvSiteDir = arbre(QStringLiteral("trvSiteDir"));
    m_trvSiteFil = arbre(QStringLiteral("trvSiteFil"));
    m_trvSiteFil->setRootIsDecorated(false);

    // The image list of the site trees.
    QHash<int, QIcon> ilsIcone;
    ilsIcone.insert(ArbresSite::SousDossier, s->standardIcon(QStyle::SP_DirClosedIcon));
    ilsIcone.insert(ArbresSite::DossierDuChemin, s->standardIcon(QStyle::SP_DirOpenIcon));
    ilsIcone.insert(ArbresSite::Racine, s->standardIcon(QStyle::SP_DriveNetIcon));
    m_arbres = std::make_unique<ArbresSite>(m_trvSiteDir, m_trvSiteFil, ilsIcone);

    m_List2 = new QListWidget(m_fraSite);
    m_List2->setObjectName(QStringLiteral("List2"));
    m_List2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_List2->setSortingEnabled(true);
    QPalette p = m_List2->palette();
    p.setColor(QPalette::Base, CouleurBGR::versQColor(0xC0FFFF));
    m_List2->setPalette(p);
    m_List2->viewport()->installEventFilter(this);
    m_List2->hide();
}

void ftp1::construireAction()
{
    m_fraAction = new QGroupBox(QStringLiteral("Informations"), this);
    m_fraAction->setObjectName(QStringLiteral("fraAction"));
    m_TxtAction = new JournalActions(m_fraAction);
    m_TxtAction->setObjectName(QStringLiteral("TxtAction"));

    m_Command1 = new QPushButton(QStringLiteral("Charger Site"), m_fraAction);
    m_Command1->setObjectName(QStringLiteral("Command1"));
    m_Command1->setToolTip(QStringLiteral("Paramètres de connexion"));
    m_Command6 = new QPushButton(m_fraAction);
    m_Command6->setObjectName(QStringLiteral("Command6"));
    m_Command6->setToolTip(QStringLiteral("Reconnecter"));
    m_Command6->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    m_Command6->setIconSize(Twips::versPixels(QSize(360, 360)));
    m_Command2 = new QPushButton(QStringLiteral("Retour"), m_fraAction);
    m_Command2->setObjectName(QStringLiteral("Command2"));

    connect(m_Command1, &QPushButton::clicked, this, &ftp1::procedureConnexion);
    connect(m_Command6, &QPushButton::clicked, this, &ftp1::Reconnecte);
    connect(m_Command2, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Layout -------------------------------------------------------------------------

void ftp1::disposer()
{
    const int hauteurEtat = m_stbEtat->sizeHint().height();
    m_stbEtat->setGeometry(0, height() - hauteurEtat, width(), hauteurEtat);
    // "Changer Site" must fit in its button.
    const QFontMetrics mesure(m_Command1->font());
    const int legende = std::max(mesure.horizontalAdvance(QStringLiteral("Charger Site")),
                                 mesure.horizontalAdvance(QStringLiteral("Changer Site"))) + 16;
    const DispositionExplorateur d = DispositionExplorateur::calculer(
        QSize(Twips::depuisPixels(width()), Twips::depuisPixels(height())), Twips::depuisPixels(hauteurEtat),
        Twips::depuisPixels(legende));
    auto placer = [](QWidget* w, const QRect& r) {
        w->setGeometry(Twips::versPixels(r.x(), r.y(), r.width(), r.height()));
    };
    placer(m_fraAction, d.fraAction);
    placer(m_TxtAction, d.TxtAction);
    placer(m_fraLocal, d.fraLocal);
    placer(m_fraSite, d.fraSite);
    placer(m_drvLocal, d.drvLocal);
    placer(m_dirLocal, d.dirLocal);
    placer(m_filLocal, d.filLocal);
    placer(m_trvSiteDir, d.trvSiteDir);
    placer(m_trvSiteFil, d.trvSiteFil);
    placer(m_Command1, d.Command1);
    placer(m_Command2, d.Command2);
    placer(m_Command6, d.Command6);
    placer(m_List1, d.List1);
    placer(m_List3, d.List3);
    placer(m_List2, d.List2);
}

void ftp1::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    disposer();
}

void ftp1::montrer()
{
    if (!m_montree) {
        m_montree = true;
        const QSize ecran = Ecran::taillePixels();
        move((ecran.width() - width()) / 2, (ecran.height() - height()) / 2);
    }
    show();
}

// ---- Opening --------------------------------------------------------------------------

void ftp1::charger()
{
    const Tache tache = this->tache();
    m_panneauEtat->setText(ConnexionsSite::deconnecte);
    setConnexionAuto(lireOption(
        reglages().LitReglage(ApplicationConcepteur::nom(), sectionData, cleConAuto, QStringLiteral("1"))));
    lireDossiersLocaux();

    if (connexionAuto()) {
        // Shown before any question (the questions' own event loops draw it).
        montrer();
        QuestionAppNom question;
        question.titre = QStringLiteral("Merci");
        question.proposerNomConnu = true;
        LitAppNom(question, this);
        LitParametresFTP(sAppNom(), this);
        if (fermetureDemandee())
            return;
        if (!etat().sServeur.isEmpty()) {
            const QString dossier =
                reglages().LitReglage(ApplicationConcepteur::nom(), sectionPath, clePathSite, QStringLiteral("/"));
            m_connexions->automatique(dossier, [this, tache] { finirChargement(tache); });
            return;
        }
    }
    finirChargement(tache);
}

void ftp1::finirChargement(const Tache& tache)
{
    if (fermetureDemandee())
        return;
    if (etat().sServeur.isEmpty() || etat().sUtilisateur.isEmpty() || etat().sMotDePasse.isEmpty()) {
        m_connexions->parDialogue([this, tache] {
            if (!fermetureDemandee())
                montrer();
        });
        return;
    }
    montrer();
}

void ftp1::lireDossiersLocaux()
{
    DossiersLocaux::lus(dossierDeDepart()).placer(*this);
}

// ---- Connections ------------------------------------------------------------------------

void ftp1::procedureConnexion()
{
    if (!occupe())
        m_connexions->parDialogue({});
}

void ftp1::sablierConnexion()
{
    if (!m_sablierConnexion)
        m_sablierConnexion = std::make_unique<Sablier>();
}

void ftp1::Reconnecte()
{
    if (occupe())
        return;
    const QString dossier = dossierSite();
    m_connexions->reconnecter(dossier.isEmpty() ? QStringLiteral("/") : dossier);
}

bool ftp1::connexionAuto() const
{
    return m_MconAuto->isChecked();
}

void ftp1::setConnexionAuto(bool oui)
{
    m_MconAuto->setChecked(oui);
}

// ---- Log and progress ---------------------------------------------------------------------

void ftp1::EcritJournal(const QString& texte, const QString& code)
{
    m_TxtAction->EcritJournal(texte, code);
}

void ftp1::EffaceProgression()
{
    m_Frame1->EffaceProgression();
}

void ftp1::AfficheProgression(double fait, int total, double octets, double ecoule)
{
    m_Frame1->AfficheProgression(fait, total, octets, ecoule);
}

// ---- Site pane ------------------------------------------------------------------------------

void ftp1::ChargeSite(const QString& chemin, std::function<void()> apres)
{
    m_listageSite->charger(chemin, std::move(apres));
}

bool ftp1::enEchange() const
{
    return occupe() || m_echanges->occupe();
}

QString ftp1::dossierSite() const
{
    return m_arbres->cleSelectionnee();
}

QTreeWidgetItem* ftp1::fichierSurligne() const
{
    QTreeWidgetItem* n = m_trvSiteFil->currentItem();
    return n && n->isSelected() ? n : nullptr;
}

void ftp1::listerDossierChoisi()
{
    if (occupe())
        return;
    auto fin = [this, tache = tache()] {
        CaDrague = false;
        m_trvSiteDir->viewport()->unsetCursor();
    };
    const QString dossier = dossierSite();
    if (dossier.isEmpty())
        fin();
    else
        ChargeSite(dossier, fin);
}

void ftp1::appuiFichier(const QPoint& position)
{
    if (m_trvSiteFil->topLevelItemCount() < 1)
        return;
    QTreeWidgetItem* n = m_trvSiteFil->itemAt(position);
    m_trvSiteFil->setFocus();
    if (n) {
        m_trvSiteFil->setCurrentItem(n);
    } else {
        m_trvSiteFil->clearSelection();
        m_trvSiteFil->setCurrentItem(nullptr);
    }
    debutGlisser(m_trvSiteFil);
    if (!n)
        return;
    // Only information, with no hourglass (the pointer may be the drag's):
    // the window takes other commands meanwhile, and the release of the
    // drag waits for the answer (see deposer).
    const QString nom = n->text(0);
    ++m_taillesEnCours;
    m_echanges->taille(ArbresSite::cle(n).trimmed(), [this, nom](const EchangesExplorateur::Resultat& r) {
        const double ko = TailleFichierSite(r.reussi ? r.taille : -1);
        const QString texte = TexteTailleSite(ko);
        m_LTTT->setText(texte);
        if (ko > 0)
            EcritJournal(nom + QStringLiteral(" (sur site): ") + texte, QStringLiteral("Pi"));
        else
            EcritJournal(texte, QStringLiteral("Ro"));
        if (--m_taillesEnCours == 0)
            if (const std::function<void()> depot = std::exchange(m_depotEnAttente, nullptr))
                depot();
    });
}

void ftp1::MasqueListes()
{
    m_List1->hide();
    m_List2->hide();
    m_List3->hide();
    m_List3->setProperty("Tag", QString());
    m_BTL[10]->hide();
    m_BTs[10]->hide();
    for (int i = 1; i <= 6; ++i)
        m_BTL[i]->show();
    montreFichiersSite();
    m_filLocal->show();
}

void ftp1::montreFichiersSite()
{
    // A listing running keeps the file tree hidden until it is filled.
    if (!m_listageSite->enCours())
        m_trvSiteFil->show();
}

// ---- Local pane -------------------------------------------------------------------------------

void ftp1::quitteComparaison()
{
    m_List1->hide();
    m_List2->hide();
    m_BTL[10]->hide();
    m_BTs[10]->hide();
    montreFichiersSite();
    m_filLocal->show();
}

void ftp1::changeLecteur(QChar lettre)
{
    quitteComparaison();
    // A drive that cannot be read leaves the lists where they were.
    if (m_dirLocal->setChemin(QString(lettre) + QStringLiteral(":\\")))
        changeDossier();
}

void ftp1::changeDossier()
{
    m_filLocal->setChemin(m_dirLocal->chemin());
    montreNombreLocal();
    MasqueListes();
}

void ftp1::montreNombreLocal()
{
    m_LabNB[0]->setText(QString::number(m_filLocal->count()) + fichiers);
}

// ---- Commands of the toolbars, comparisons and drags ----------------------------------------------

void ftp1::BTL_Click(int index)
{
    m_commandesLocales->BTL_Click(index);
}

void ftp1::BTs_Click(int index)
{
    m_commandesSite->BTs_Click(index);
}

void ftp1::RecDelta_Click(int index)
{
    m_vues->RecDelta_Click(index);
}

void ftp1::Vert_Click(int index)
{
    m_vues->Vert_Click(index);
}

void ftp1::debutGlisser(QWidget* source)
{
    const ReglesGlisser::Controle c = controle(source);
    // A press anywhere but the server's folder tree ends a folder drag.
    if (c != ReglesGlisser::Controle::trvSiteDir)
        CaDrague = false;
    m_glisser->commencer(source, imageGlisser(ReglesGlisser::imageDepart(c)), m_appui);
}

ReglesGlisser::Controle ftp1::controle(const QWidget* w) const
{
    using C = ReglesGlisser::Controle;
    const std::pair<const QWidget*, C> controles[] = {
        {m_dirLocal, C::dirLocal}, {m_filLocal, C::filLocal},     {m_List1, C::List1},          {m_List2, C::List2},
        {m_List3, C::List3},       {m_trvSiteDir, C::trvSiteDir}, {m_trvSiteFil, C::trvSiteFil}};
    for (const auto& [controle, nom] : controles)
        if (w && w == controle)
            return nom;
    return C::Aucun;
}

QWidget* ftp1::controleDe(QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget())
        if (controle(w) != ReglesGlisser::Controle::Aucun)
            return w;
    return nullptr;
}

QPixmap ftp1::imageGlisser(int index) const
{
    if (index < 0 || index > 10)
        return QPixmap();
    auto* porte = qobject_cast<QLabel*>(m_BTL[index]);
    return porte ? porte->pixmap() : QPixmap();
}

void ftp1::deposer(QWidget* source, QWidget* cible)
{
    const bool dossierGlisse = CaDrague;
    // The drag is over: the folder drag too, and its pointers.
    CaDrague = false;
    m_trvSiteDir->viewport()->unsetCursor();
    m_dirLocal->viewport()->unsetCursor();
    // The size of the pressed server file is on its way: the drop comes
    // after it, as its lines do.
    if (m_taillesEnCours > 0) {
        m_depotEnAttente = [this, source, cible, dossierGlisse] { m_glisses->deposer(source, cible, dossierGlisse); };
        return;
    }
    m_glisses->deposer(source, cible, dossierGlisse);
}

void ftp1::appuiDossierLocal()
{
    quitteComparaison();
    debutGlisser(m_dirLocal);
}

void ftp1::survolDossierLocal()
{
    m_ttt->hide();
    if (CaDrague) {
        m_dirLocal->viewport()->setCursor(QCursor(imageGlisser(ReglesGlisser::DossierAccepte)));
    } else {
        m_dirLocal->viewport()->unsetCursor();
        m_trvSiteDir->viewport()->unsetCursor();
    }
}

// ---- Shared by the commands ------------------------------------------------------------------------

void ftp1::journal(const QString& evenement, const QString& code)
{
    EcritJournal(LignesJournal::horodate() + evenement, code);
}

void ftp1::rafraichirLocal()
{
    m_filLocal->rafraichir();
    montreNombreLocal();
}

void ftp1::telechargeVersLocal(const QString& chemin, const QString& nom, std::function<void(bool)> fin)
{
    TransfertFichier::telecharger(*m_echanges, chemin, m_filLocal->chemin(), nom,
                                  [this, nom, fin = std::move(fin)](bool recu) {
                                      if (recu) {
                                          journal(QStringLiteral("Téléchargement réussi de ") + nom, QStringLiteral("Ve"));
                                          rafraichirLocal();
                                      } else {
                                          journal(QStringLiteral("Téléchargement échoué de ") + nom, QStringLiteral("Ro"));
                                      }
                                      if (fin)
                                          fin(recu);
                                  });
}

void ftp1::envoieVersSite(const QString& nom, const QString& dossier, std::function<void(bool)> fin)
{
    TransfertFichier::envoyer(*m_echanges, m_filLocal->chemin(), nom, dossier + nom,
                              [this, nom, fin = std::move(fin)](bool parti) {
                                  journal((parti ? QStringLiteral("''Upload'' réussi de ")
                                                 : QStringLiteral("''Upload'' échoué de ")) + nom,
                                          parti ? QStringLiteral("Ve") : QStringLiteral("Ro"));
                                  if (fin)
                                      fin(parti);
                              });
}

QTreeWidgetItem* ftp1::dossierChoisi() const
{
    const QList<QTreeWidgetItem*> choisis = m_trvSiteDir->selectedItems();
    return choisis.isEmpty() ? nullptr : choisis.first();
}

QString ftp1::dossierLocalSurligne() const
{
    const QString surligne = m_dirLocal->cheminDeLigne(m_dirLocal->currentRow());
    return surligne.isEmpty() ? m_dirLocal->chemin() : surligne;
}

void ftp1::refaitComparaison()
{
    m_List1->hide();
    RecDelta_Click(ListeCliquee);
}

bool ftp1::confirmeCopie(const QString& nom, const QString& dans)
{
    const QString texte = QStringLiteral("Voulez vous copier le répertoire ''") + nom +
                          QStringLiteral("'' dans le répertoire ''") + dans + QStringLiteral("'' ?");
    return Dialogues::courant().message(this, texte, QStringLiteral("Attention !!!"), Dialogues::Icone::Question,
                                        Dialogues::Boutons::OuiNon,
                                        Dialogues::Reponse::Non) == Dialogues::Reponse::Oui;
}

void ftp1::preparerTransfertDossier()
{
    CnDl = false;
    m_Frame1->EffaceProgression();
    m_Frame1->move((width() - m_Frame1->width()) / 2, Twips::versPixels(3900));
}

void ftp1::montreProgression()
{
    m_Frame1->show();
    m_Frame1->raise();
}

void ftp1::cacheProgression()
{
    m_Frame1->hide();
}

void ftp1::boucleTransfert(int total, std::function<void(int, TransfertDossier::Fin)> transferer,
                            std::function<void(TransfertDossier::Issue)> termine)
{
    // While the files go, the window takes clicks ("Annuler" above all);
    // the other commands refuse to run meanwhile.
    m_transfertDossier = true;
    TransfertDossier boucle;
    boucle.arret = [this] { return CnDl || fermetureDemandee(); };
    boucle.transferer = std::move(transferer);
    boucle.progression = [this](int fait, int total, double octets, double ecoule) {
        AfficheProgression(fait, total, octets, ecoule);
    };
    boucle.termine = [this, tache = tache(), termine = std::move(termine)](TransfertDossier::Issue issue) {
        m_transfertDossier = false;
        termine(issue);
    };
    boucle.executer(total);
}

// ---- Events -------------------------------------------------------------------------------------

void ftp1::mouseMoveEvent(QMouseEvent* evenement)
{
    // Over the window's background, not a move a control let through.
    if (!childAt(evenement->position().toPoint()))
        m_ttt->hide();
    QWidget::mouseMoveEvent(evenement);
}

void ftp1::bulleOutil(QWidget* bouton, bool bornee)
{
    m_LTTT->setText(bouton->property("Tag").toString());
    const QWidget* cadre = bouton->parentWidget();
    QPoint coin(cadre->x() + bouton->x(), cadre->y() + bouton->y() + Twips::versPixels(500));
    // Kept inside the window.
    if (bornee && coin.x() + m_LTTT->width() > width())
        coin.setX(width() - m_LTTT->width());
    m_ttt->move(coin);
    m_ttt->show();
    m_ttt->raise();
}

bool ftp1::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    if (type == QEvent::MouseMove) {
        for (int i : {1, 2, 3, 4, 5, 6, 10})
            if (objet == m_BTs[i] || objet == m_BTL[i]) {
                bulleOutil(static_cast<QWidget*>(objet), objet == m_BTs[i]);
                return false;
            }
    }
    if (objet == m_fraLocal || objet == m_fraSite) {
        // Over the frame itself, not a move one of its images let through.
        if (type == QEvent::MouseMove &&
            !static_cast<QWidget*>(objet)->childAt(static_cast<QMouseEvent*>(evenement)->position().toPoint()))
            m_ttt->hide();
        return false;
    }
    // The drags start at a press of the left button.
    bool appui = false;
    if (type == QEvent::MouseButtonPress) {
        const auto* souris = static_cast<QMouseEvent*>(evenement);
        appui = souris->button() == Qt::LeftButton;
        m_appuiGauche = appui;
        if (appui)
            m_appui = souris->globalPosition().toPoint();
    }
    if (objet == m_dirLocal->viewport()) {
        if (appui)
            appuiDossierLocal();
        else if (type == QEvent::MouseMove)
            survolDossierLocal();
        return false;
    }
    if (objet == m_filLocal->viewport()) {
        // The list chooses the entry under the pointer, then tells (see
        // the connection to pressed); a press beside the entries keeps the
        // entry chosen before.
        if (appui && !m_filLocal->itemAt(static_cast<QMouseEvent*>(evenement)->position().toPoint()))
            m_glisses->appuiFichierLocal();
        else if (type == QEvent::MouseMove)
            m_ttt->hide();
        return false;
    }
    if (objet == m_List1->viewport() || objet == m_List2->viewport() || objet == m_List3->viewport()) {
        auto* liste = static_cast<QWidget*>(objet)->parentWidget();
        if (appui)
            debutGlisser(liste);
        else if (type == QEvent::MouseMove && liste != m_List2)
            m_ttt->hide();
        return false;
    }
    if (objet == m_trvSiteDir->viewport()) {
        switch (type) {
        case QEvent::MouseMove:
            m_ttt->hide();
            break;
        case QEvent::MouseButtonPress:
            MasqueListes();
            m_trvSiteDir->viewport()->setCursor(QCursor(imageGlisser(ReglesGlisser::DossierGlisse)));
            CaDrague = true;
            if (appui)
                debutGlisser(m_trvSiteDir);
            break;
        case QEvent::MouseButtonRelease:
            m_trvSiteDir->viewport()->unsetCursor();
            CaDrague = false;
            break;
        case QEvent::MouseButtonDblClick:
            listerDossierChoisi();
            return true;
        default:
            break;
        }
        return false;
    }
    if (objet == m_trvSiteFil->viewport()) {
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
            // A size asked for while a command runs waits for nothing: refused.
            if (!occupe())
                appuiFichier(static_cast<QMouseEvent*>(evenement)->position().toPoint());
            return true;
        }
        return false;
    }
    return QWidget::eventFilter(objet, evenement);
}

// ---- Closing ---------------------------------------------------------------------------------------

void ftp1::arreterTravail()
{
    m_echanges->annulerTout();
}

void ftp1::occupationChangee(bool occupee)
{
    if (occupee)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ftp1::partir()
{
    if (m_principale)
        m_principale->show();
    DossierTemp::supprimer();
    ReglagesRegistre& r = reglages();
    if (const QString dossier = dossierSite(); !dossier.isEmpty())
        r.EcritReglage(ApplicationConcepteur::nom(), sectionPath, clePathSite, dossier);
    m_echanges->annulerTout();
    DossiersLocaux::de(*this).enregistrer();
}
