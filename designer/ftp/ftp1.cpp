/*
 * Builds the FTP explorer window: a local pane (drive, folder and file lists plus the List1 and
 * List3 overlays), a site pane (folder and file trees plus List2) and an information frame with
 * the log and the connection buttons. The constructor gathers the widget pointers into m_controles
 * and the helper objects into m_modeles. It hands both by reference to the helpers (site listing,
 * connections, toolbar commands, views, drags), which act on the widgets directly. Mouse events on
 * frames, viewports and toolbar images pass through eventFilter to the tooltip box and the drag
 * helper. charger opens the window, connecting automatically when the setting asks it, and partir
 * saves the site and local folders on leaving.
 */
#include "ftp1.h"
#include "ApplicationConcepteur.h"
#include "TexteBrut.h"
#include "CadreProgression.h"
#include "CarteLecteurs.h"
#include "CommandesLocales.h"
#include "CommandesSite.h"
#include "ConnexionsSite.h"
#include "EchangesExplorateur.h"
#include "CouleurBGR.h"
#include "DispositionExplorateur.h"
#include "DossierTemp.h"
#include "DossiersLocaux.h"
#include "Ecran.h"
#include "EtatFTP.h"
#include "BulleOutils.h"
#include "GlissementsExplorateur.h"
#include "SuiviTransfertDossier.h"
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
#include "TransfertsJournalises.h"
#include "VuesFichiers.h"
#include "TransfertsGlisses.h"
#include "Twips.h"
#include "ftp2.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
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

// Section and key names under the application's name in the settings store, read in charger and
// lireDossiersLocaux and written in partir.
const QString ftp1::sectionPath = QStringLiteral("path");
const QString ftp1::sectionData = QStringLiteral("data");
const QString ftp1::cleConAuto = QStringLiteral("ConAuto");
const QString ftp1::cleDrvloc = QStringLiteral("drvloc");
const QString ftp1::cleDirloc = QStringLiteral("dirloc");
const QString ftp1::cleFilloc = QStringLiteral("filloc");
const QString ftp1::clePathSite = QStringLiteral("PathSite");

namespace {
const QString fichiers = QStringLiteral(" fichiers.");

// Shortcuts to the settings store and the program-wide FTP state, both shared singletons.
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
    // WA_DeleteOnClose makes a close destroy the window, so the destructor runs right after
    // partir.
    setObjectName(QStringLiteral("ftp1"));
    setWindowTitle(QStringLiteral("Serveur FTP"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // construire must run before the widget pointers are gathered below; until then they hold no
    // widgets.
    construire();
    TexteBrut::etiquettes(this);
    // The helpers keep a reference to this struct and read the widgets through it, so it must be
    // filled before any helper uses it.
    m_controles = {m_drvLocal, m_dirLocal,   m_filLocal,   m_List1,       m_List3,
                   m_fraSite,  m_trvSiteDir, m_trvSiteFil, m_List2,       {m_LabNB[0], m_LabNB[1]},
                   m_BTL,      m_BTs,        m_LTTT,       m_panneauEtat, m_Command1};
    m_echanges = std::make_unique<EchangesExplorateur>();
    HoteExplorateur& hote = *this;
    m_listageSite = std::make_unique<ListageSite>(*this, m_controles, m_modeles);
    m_connexions = std::make_unique<ConnexionsSite>(hote, m_controles, m_modeles);
    // A connection that needs to show itself opens the ftp2 dialog on this window.
    m_connexions->setAfficheConnexion([this] { ftp2::afficher(*this); });
    m_commandesSite = std::make_unique<CommandesSite>(hote, m_controles, m_modeles);
    m_commandesLocales = std::make_unique<CommandesLocales>(hote, m_controles, m_modeles);
    m_vues = std::make_unique<VuesFichiers>(hote, m_controles, m_modeles);
    m_glisses = std::make_unique<TransfertsGlisses>(hote, m_controles, m_modeles);
    // The transfers get the current local folder, a time-stamped log and a refresh of the local
    // list through these three callbacks, not through the window.
    m_transferts = std::make_unique<TransfertsJournalises>(
        *m_echanges, [this] { return m_filLocal->chemin(); },
        [this](const QString& evenement, const QString& code) { journal(evenement, code); },
        [this] { rafraichirLocal(); });
    m_suiviDossier = std::make_unique<SuiviTransfertDossier>(m_Frame1, *m_echanges);
    // Drops are passed on to m_glisses, which already exists at this point.
    m_glissements = std::make_unique<GlissementsExplorateur>(
        this,
        GlissementsExplorateur::Controles{m_dirLocal, m_filLocal, m_List1, m_List2, m_List3, m_trvSiteDir,
                                          m_trvSiteFil},
        m_BTL, [this](QWidget* s, QWidget* c, bool d, const QPoint& ou) { m_glisses->deposer(s, c, d, ou); });
    // Filled last, once every helper exists. The helpers built above hold a reference to
    // m_modeles, so they must not read it before this line, and none does in its constructor.
    m_modeles = {m_arbres.get(),     m_echanges.get(),     m_listageSite.get(), m_vues.get(),
                 m_transferts.get(), m_suiviDossier.get(), m_glissements.get(), m_commandesSite.get()};
    // Sizes are given in twips and turned into pixels for the screen.
    setMinimumSize(Twips::versPixels(DispositionExplorateur::minimum));
    resize(Twips::versPixels(QSize(12390, 9015)));
}

ftp1::~ftp1()
{
    // The server worker goes first: no result comes back to a window half gone.
    m_echanges.reset();
    // After the worker, any drag under way is dropped, then the event filters installed in
    // construire come off before the widgets go.
    m_glissements->abandonner();
    for (QWidget* w : {m_trvSiteDir->viewport(), m_trvSiteFil->viewport(), m_dirLocal->viewport(),
                       m_filLocal->viewport(), m_List1->viewport(), m_List2->viewport(), m_List3->viewport(),
                       static_cast<QWidget*>(m_fraLocal), static_cast<QWidget*>(m_fraSite)})
        w->removeEventFilter(this);
    for (int i : {1, 2, 3, 4, 5, 6, 10})
        m_BTs[i]->removeEventFilter(this);
}

// A flat toolbar image 330 twips square at 240 twips from the frame's top; only its left edge
// varies.
QToolButton* ftp1::image(QWidget* cadre, const QString& nom, const QIcon& icone, int gauche)
{
    auto* b = new QToolButton(cadre);
    b->setObjectName(nom);
    b->setAutoRaise(true);
    b->setIcon(icone);
    b->setGeometry(Twips::versPixels(gauche, 240, 330, 330));
    return b;
}

// A hidden 480-twip label holding an icon, filling the BTL slots that take no click (0, 7, 8 and
// 9).
QLabel* ftp1::porteImage(QWidget* cadre, const QString& nom, const QIcon& icone)
{
    auto* l = new QLabel(cadre);
    l->setObjectName(nom);
    l->setPixmap(icone.pixmap(Twips::versPixels(QSize(480, 480))));
    l->setGeometry(Twips::versPixels(0, 0, 480, 480));
    l->hide();
    return l;
}

// Filtered so that mouse moves over the frame's background hide the tooltip box (see eventFilter).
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
    // Index 0 is only a placeholder so the indices match the buttons'; slot 6 is the pane's own
    // open image.
    const QStyle::StandardPixmap images[] = {QStyle::SP_CustomBase,           QStyle::SP_FileDialogToParent,
                                             QStyle::SP_FileDialogNewFolder,  QStyle::SP_FileDialogContentsView,
                                             QStyle::SP_TrashIcon,            QStyle::SP_DialogDiscardButton,
                                             ouvrir};
    // Only images 1 to 6 and 10 are made here; slots 7 to 9 stay for porteImage, so boutons needs
    // at least 11 entries.
    for (int i = 1; i <= 10; ++i) {
        if (i > 6 && i < 10)
            continue;
        // Images 1 to 6 sit 360 twips apart from 120 (120, 480 … 1920), image 10 at 2280, before
        // the view images from 2640.
        QToolButton* b = image(cadre, QStringLiteral("%1(%2)").arg(nom).arg(i),
                               s->standardIcon(i == 10 ? transfert : images[i]), i == 10 ? 2280 : 120 + (i - 1) * 360);
        // The index is captured by value so each button reports its own number to the pane's click
        // handler.
        connect(b, &QToolButton::clicked, this, [clic, i] { clic(i); });
        // The transfer of the selected files shows with the comparison view only.
        b->setVisible(i != 10);
        boutons[i] = b;
    }
}

void ftp1::construire()
{
    // The panes come first because their toolbars are filled before the tags are set below.
    construireLocal();
    construireSite();
    construireAction();

    // Made after the panes and raised at the end so the progress frame draws over them.
    m_Frame1 = new CadreProgression(this);
    m_Frame1->move(Twips::versPixels(QPoint(3840, 3900)));
    m_bulle = std::make_unique<BulleOutils>(this);
    m_LTTT = m_bulle->etiquette();

    m_stbEtat = new QStatusBar(this);
    m_stbEtat->setObjectName(QStringLiteral("stbEtat"));
    m_stbEtat->setSizeGripEnabled(false);
    // Created without a parent; the status bar takes it over in addWidget.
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
    // Images 1 to 5 share their tags between rows; 6 and 10 differ because they act differently on
    // each side.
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
    m_bulle->lever();
}

void ftp1::construireLocal()
{
    QStyle* s = style();
    m_fraLocal = volet(QStringLiteral("Local"), QStringLiteral("fraLocal"));
    barreOutils(m_fraLocal, QStringLiteral("BTL"), m_BTL, QStyle::SP_DialogOpenButton, QStyle::SP_ArrowUp,
                [this](int i) { m_commandesLocales->BTL_Click(i); });
    // Slot 0 and 7 of the local row hold icons only, made with porteImage.
    m_BTL[0] = porteImage(m_fraLocal, QStringLiteral("BTL(0)"), s->standardIcon(QStyle::SP_FileIcon));
    m_BTL[7] = porteImage(m_fraLocal, QStringLiteral("BTL(7)"), s->standardIcon(QStyle::SP_DialogApplyButton));

    m_RecDelta[0] = image(m_fraLocal, QStringLiteral("RecDelta(0)"), s->standardIcon(QStyle::SP_FileDialogInfoView), 2640);
    m_RecDelta[0]->setToolTip(QStringLiteral("Liste des fichiers absents sur le site"));
    connect(m_RecDelta[0], &QToolButton::clicked, this, [this] { m_vues->RecDelta_Click(0); });
    m_Vert[0] = image(m_fraLocal, QStringLiteral("Vert(0)"), s->standardIcon(QStyle::SP_FileDialogDetailedView), 3000);
    m_Vert[0]->setToolTip(QStringLiteral("Trier par date."));
    connect(m_Vert[0], &QToolButton::clicked, this, [this] { m_vues->Vert_Click(0); });
    m_Vert[1] = image(m_fraLocal, QStringLiteral("Vert(1)"), s->standardIcon(QStyle::SP_FileDialogListView), 3360);
    m_Vert[1]->setToolTip(QStringLiteral("Trier par taille de fichier"));
    connect(m_Vert[1], &QToolButton::clicked, this, [this] { m_vues->Vert_Click(1); });
    m_LabNB[0] = new QLabel(m_fraLocal);
    m_LabNB[0]->setObjectName(QStringLiteral("LabNB(0)"));
    m_LabNB[0]->setGeometry(Twips::versPixels(3780, 270, 1800, 285));

    m_drvLocal = new ListeLecteurs(m_fraLocal);
    m_drvLocal->setObjectName(QStringLiteral("drvLocal"));
    m_dirLocal = new ListeDossiers(m_fraLocal);
    m_dirLocal->setObjectName(QStringLiteral("dirLocal"));
    m_filLocal = new ListeFichiers(m_fraLocal);
    m_filLocal->setObjectName(QStringLiteral("filLocal"));

    // Both local overlay lists allow extended selection, so several files can be picked for a
    // transfer or a drag.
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
    // The colours are BGR values, turned into QColor by CouleurBGR; List1 and List2 share the same
    // one.
    m_List1 = liste(QStringLiteral("List1"), 0xC0FFFF);
    m_List3 = liste(QStringLiteral("List3"), 0xC0FFC0);

    // The lists start on the programs' folder.
    const QString depart = DossiersLocaux::depart();
    // The first character of the start folder is taken as its drive letter.
    m_drvLocal->setLecteur(depart.at(0));
    m_dirLocal->setChemin(depart);
    m_filLocal->setChemin(depart);

    // Drag sources and targets.
    for (QAbstractItemView* v : std::initializer_list<QAbstractItemView*>{m_dirLocal, m_filLocal, m_List1, m_List3}) {
        v->viewport()->setMouseTracking(true);
        v->viewport()->installEventFilter(this);
    }

    // Only a left press tells the drag helper about the chosen local file.
    connect(m_filLocal, &QAbstractItemView::pressed, this, [this] {
        if (m_glissements->appuiGauche())
            m_glisses->appuiFichierLocal();
    });
    connect(m_List3, &QAbstractItemView::pressed, this, [this] { m_vues->appuiListe3(); });

    // A drive change resets the folder and file lists; a folder change resets the file list only.
    connect(m_drvLocal, &ListeLecteurs::lecteurChange, this, &ftp1::changeLecteur);
    connect(m_dirLocal, &ListeDossiers::cheminChange, this, [this] { changeDossier(); });
}

void ftp1::construireSite()
{
    QStyle* s = style();
    m_fraSite = volet(QStringLiteral("Site"), QStringLiteral("fraSite"));
    barreOutils(m_fraSite, QStringLiteral("BTs"), m_BTs, QStyle::SP_ArrowDown, QStyle::SP_ArrowDown,
                [this](int i) { m_commandesSite->BTs_Click(i); });
    // Slots 8 and 9 of the local row are icon holders placed in the site frame.
    m_BTL[8] = porteImage(m_fraSite, QStringLiteral("BTL(8)"), s->standardIcon(QStyle::SP_DirIcon));
    m_BTL[9] = porteImage(m_fraSite, QStringLiteral("BTL(9)"), s->standardIcon(QStyle::SP_DirOpenIcon));

    m_RecDelta[1] = image(m_fraSite, QStringLiteral("RecDelta(1)"), s->standardIcon(QStyle::SP_FileDialogInfoView), 2640);
    m_RecDelta[1]->setToolTip(QStringLiteral("Liste des fichiers absents en local"));
    connect(m_RecDelta[1], &QToolButton::clicked, this, [this] { m_vues->RecDelta_Click(1); });
    m_LabNB[1] = new QLabel(m_fraSite);
    m_LabNB[1]->setObjectName(QStringLiteral("LabNB(1)"));
    m_LabNB[1]->setGeometry(Twips::versPixels(3060, 270, 2400, 285));

    // Double clicks do not expand a folder: eventFilter takes them to list the folder instead.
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
    // The file tree shows no root branches, as it holds a flat list of files.
    m_trvSiteFil->setRootIsDecorated(false);

    // The image list of the site trees.
    QHash<int, QIcon> ilsIcone;
    // Icons keyed by the kinds of node that ArbresSite uses for the site trees.
    ilsIcone.insert(ArbresSite::SousDossier, s->standardIcon(QStyle::SP_DirClosedIcon));
    ilsIcone.insert(ArbresSite::DossierDuChemin, s->standardIcon(QStyle::SP_DirOpenIcon));
    ilsIcone.insert(ArbresSite::Racine, s->standardIcon(QStyle::SP_DriveNetIcon));
    m_arbres = std::make_unique<ArbresSite>(m_trvSiteDir, m_trvSiteFil, ilsIcone);

    m_List2 = new QListWidget(m_fraSite);
    m_List2->setObjectName(QStringLiteral("List2"));
    m_List2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Sorting uses NomSansCasse's order for the items RecDelta_Click adds.
    m_List2->setSortingEnabled(true);
    QPalette p = m_List2->palette();
    p.setColor(QPalette::Base, CouleurBGR::versQColor(0xC0FFFF));
    m_List2->setPalette(p);
    // Filtered for presses only; unlike the other overlays, its viewport gets no mouse tracking.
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

    // Command2 closes the window, which leads to partir and then to destruction.
    connect(m_Command1, &QPushButton::clicked, this, &ftp1::procedureConnexion);
    connect(m_Command6, &QPushButton::clicked, this, &ftp1::Reconnecte);
    connect(m_Command2, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Layout -------------------------------------------------------------------------

void ftp1::disposer()
{
    const int hauteurEtat = m_stbEtat->sizeHint().height();
    // The status bar spans the whole width at the bottom; its height is passed on so the panes end
    // above it.
    m_stbEtat->setGeometry(0, height() - hauteurEtat, width(), hauteurEtat);
    // "Changer Site" must fit in its button.
    const QFontMetrics mesure(m_Command1->font());
    // The wider of the two captions plus 16 pixels, so the button fits whichever caption it shows.
    const int legende = std::max(mesure.horizontalAdvance(QStringLiteral("Charger Site")),
                                 mesure.horizontalAdvance(QStringLiteral("Changer Site"))) + 16;
    // The layout is computed in twips, then each rectangle is turned back into pixels by placer.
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
    // Centred on the screen only at the first showing; later showings keep wherever the user moved
    // it.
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
    // The task copy is held through the whole opening, and by the callbacks that finish it.
    const Tache tache = this->tache();
    m_panneauEtat->setText(ConnexionsSite::deconnecte);
    // Without a stored value the automatic connection is on ("1").
    setConnexionAuto(ConnexionsSite::optionLue(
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
        // The user may close the window from within one of the questions; nothing more is done
        // then.
        if (fermetureDemandee())
            return;
        if (!etat().sServeur.isEmpty()) {
            // The site folder saved by partir, or the root when none was saved.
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
    // Any missing server, user or password sends the user to the connection dialog, and the window
    // shows once it ends unless closing was asked.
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
    // The saved local drive, folder and file choices, with the start folder as default, are placed
    // in the controls.
    DossiersLocaux::lus(DossiersLocaux::depart()).placer(*this, m_controles);
}

// ---- Connections ------------------------------------------------------------------------

void ftp1::procedureConnexion()
{
    // Ignored while a command runs.
    if (!occupe())
        m_connexions->parDialogue({});
}

void ftp1::sablierConnexion()
{
    m_connexions->sablier();
}

void ftp1::Reconnecte()
{
    if (occupe())
        return;
    const QString dossier = dossierSite();
    // Reconnects to the site folder now chosen, or to the root when none is.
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
    // Busy when the window runs a command or the server worker has a request pending.
    return occupe() || m_echanges->occupe();
}

QString ftp1::dossierSite() const
{
    return m_arbres->cleSelectionnee();
}

QTreeWidgetItem* ftp1::fichierSurligne() const
{
    return m_arbres->fichierSurligne();
}

void ftp1::listerDossierChoisi()
{
    if (occupe())
        return;
    // The drag on the site folder tree ends either right away, for an empty key, or after the
    // listing completes.
    auto fin = [this, tache = tache()] { m_glissements->finDossierSite(); };
    const QString dossier = dossierSite();
    if (dossier.isEmpty())
        fin();
    else
        ChargeSite(dossier, fin);
}

void ftp1::appuiFichier(const QPoint& position)
{
    // An empty file tree takes no press, not even to start a drag.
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
    // The drag starts even on an empty spot, with no file current.
    m_glissements->commencer(m_trvSiteFil);
    if (!n)
        return;
    // Only information, with no hourglass (the pointer may be the drag's):
    // the window takes other commands meanwhile, and the release of the
    // drag waits for the answer (see deposer).
    const QString nom = n->text(0);
    m_glissements->tailleDemandee();
    m_echanges->taille(ArbresSite::cle(n).trimmed(), [this, nom](const EchangesExplorateur::Resultat& r) {
        // A failed request is passed as -1; only a positive size is logged with the file's name.
        const double ko = TailleFichierSite(r.reussi ? r.taille : -1);
        const QString texte = TexteTailleSite(ko);
        m_LTTT->setText(texte);
        if (ko > 0)
            EcritJournal(nom + QStringLiteral(" (sur site): ") + texte, QStringLiteral("Pi"));
        else
            EcritJournal(texte, QStringLiteral("Ro"));
        // Tells the drag helper the answer came, so a release that waited on it can go on.
        m_glissements->tailleRecue();
    });
}

// Closes all three overlay views. Clearing List3's tag makes the next sort click build the list
// again rather than close it.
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
    m_listageSite->montreFichiers();
    m_filLocal->show();
}

// ---- Local pane -------------------------------------------------------------------------------

void ftp1::quitteComparaison()
{
    m_List1->hide();
    m_List2->hide();
    m_BTL[10]->hide();
    m_BTs[10]->hide();
    m_listageSite->montreFichiers();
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

// The highlighted row's path, or the folder the list shows when that row gives none.
QString ftp1::dossierLocalSurligne() const
{
    const QString surligne = m_dirLocal->cheminDeLigne(m_dirLocal->currentRow());
    return surligne.isEmpty() ? m_dirLocal->chemin() : surligne;
}

// ---- Events -------------------------------------------------------------------------------------

void ftp1::mouseMoveEvent(QMouseEvent* evenement)
{
    // Over the window's background, not a move a control let through.
    if (!childAt(evenement->position().toPoint()))
        m_bulle->cacher();
    QWidget::mouseMoveEvent(evenement);
}

bool ftp1::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    // The toolbar images come first: the tooltip box follows them, and the event still goes on to
    // the button.
    for (int i : {1, 2, 3, 4, 5, 6, 10})
        if (objet == m_BTs[i] || objet == m_BTL[i]) {
            m_bulle->suivre(static_cast<QWidget*>(objet), *evenement, objet == m_BTs[i]);
            return false;
        }
    if (objet == m_fraLocal || objet == m_fraSite) {
        // Over the frame itself, not a move one of its images let through.
        if (type == QEvent::MouseMove &&
            !static_cast<QWidget*>(objet)->childAt(static_cast<QMouseEvent*>(evenement)->position().toPoint()))
            m_bulle->cacher();
        return false;
    }
    // The drags start at a press of the left button.
    const bool appui = type == QEvent::MouseButtonPress && m_glissements->appui(*static_cast<QMouseEvent*>(evenement));
    if (objet == m_dirLocal->viewport()) {
        if (appui) {
            // A press in the local folder list closes the comparison before a drag may begin.
            quitteComparaison();
            m_glissements->commencer(m_dirLocal);
        } else if (type == QEvent::MouseMove) {
            m_bulle->cacher();
            m_glissements->survolDossierLocal();
        }
        return false;
    }
    if (objet == m_filLocal->viewport()) {
        // The list chooses the entry under the pointer, then tells (see
        // the connection to pressed); a press beside the entries keeps the
        // entry chosen before.
        if (appui && !m_filLocal->itemAt(static_cast<QMouseEvent*>(evenement)->position().toPoint()))
            m_glisses->appuiFichierLocal();
        else if (type == QEvent::MouseMove)
            m_bulle->cacher();
        return false;
    }
    if (objet == m_List1->viewport() || objet == m_List2->viewport() || objet == m_List3->viewport()) {
        // The viewport's parent is the list itself, which is what the drag helper is given.
        auto* liste = static_cast<QWidget*>(objet)->parentWidget();
        if (appui)
            m_glissements->commencer(liste);
        else if (type == QEvent::MouseMove && liste != m_List2)
            m_bulle->cacher();
        return false;
    }
    if (objet == m_trvSiteDir->viewport()) {
        switch (type) {
        case QEvent::MouseMove: m_bulle->cacher(); break;
        case QEvent::MouseButtonPress:
            MasqueListes();
            m_glissements->appuiDossierSite(appui);
            break;
        case QEvent::MouseButtonRelease: m_glissements->finDossierSite(); break;
        case QEvent::MouseButtonDblClick:
            listerDossierChoisi();
            // Consumed so the tree does nothing of its own on a double click.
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
            // Presses and double clicks never reach the tree; appuiFichier sets its current item
            // itself.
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
    // Shows the busy pointer while the window is busy and restores the usual one afterwards.
    if (occupee)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void ftp1::partir()
{
    // The main window hidden while this one showed comes back.
    if (m_principale)
        m_principale->show();
    DossierTemp::supprimer();
    ReglagesRegistre& r = reglages();
    // An empty site folder leaves the saved one as it was.
    if (const QString dossier = dossierSite(); !dossier.isEmpty())
        r.EcritReglage(ApplicationConcepteur::nom(), sectionPath, clePathSite, dossier);
    // Pending server requests are cancelled before the local choices are saved.
    m_echanges->annulerTout();
    DossiersLocaux::de(m_controles).enregistrer();
}
