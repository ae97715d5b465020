/*
 * Keeps a destination folder in step with a source folder: it lists the source files that are
 * missing from the destination or need updating there, copies them, and lets the author view,
 * delete, create and swap folders. `charger` closes the base and restores the saved folders,
 * `retour` saves them and closes, and `partir` reopens the base and shows the main window again.
 * The comparison runs on a worker through QtConcurrent and is guarded by a generation counter. The
 * copies run through MiseAJourFond, which reports back by signal. The flags `Exonere`,
 * `m_chargement` and `m_comparaisonEnAttente` stop or delay the pane handlers so that each change
 * of folders compares only once.
 */
#include "Surv.h"
#include "ApplicationConcepteur.h"
#include "TexteBrut.h"
#include "BarreProgression.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CheminsSurv.h"
#include "ComparaisonDossiers.h"
#include "Dialogues.h"
#include "EtiquetteVue.h"
#include "DossierProgramme.h"
#include "FichierTexte.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "MiseAJourDossier.h"
#include "MiseAJourFond.h"
#include "RapportMiseAJour.h"
#include "ReglagesRegistre.h"
#include "RepeintImmediat.h"
#include "Sablier.h"
#include "Twips.h"

#include <optional>
#include <utility>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QtConcurrent>

// Settings keys for the source and destination folders, under the section "Chemin". `retour`
// writes them and `charger` reads them back.
const QString Surv::cleSource = QStringLiteral("CheminSurv1");
const QString Surv::cleDestination = QStringLiteral("CheminSurv2");

namespace {
const QString sectionChemin = QStringLiteral("Chemin");
const QString bulleSupprime = QStringLiteral(
    "Supprimer le fichier selectionné dans la liste de dessous. (attention, action irrémédiable)");
// Appended to the count of listed files: with 3 names, Label3 reads "3 Inexistant(s) ou à mettre à
// jour."
const QString suiteLabel3 = QStringLiteral(" Inexistant(s) ou à mettre à jour.");

// The folder the lists show before any is chosen: the programs' own folder.
QString dossierDeDepart()
{
    // The program folder in Windows form. It is converted to native form only to check that it is
    // a folder. An empty conversion, or a path that is not a folder, falls back to "C:\\".
    const QString programme = DossierProgramme::windows();
    const QString natif = versNatif(programme);
    return !natif.isEmpty() && QFileInfo(natif).isDir() ? programme : QStringLiteral("C:\\");
}

// Item texts in list order; an empty list gives an empty QStringList.
QStringList textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}
}

// The base link is moved in. Its `fermer` and `rouvrir` callbacks are optional, and each is called
// only when set (in `charger` and `partir`).
Surv::Surv(QWidget* principale, LienBase base, QWidget* parent)
    : FenetreOccupee(parent, Qt::Window)
    , m_principale(principale)
    , m_base(std::move(base))
{
    setObjectName(QStringLiteral("Surv"));
    setWindowTitle(QStringLiteral("Mise à Jour"));
    // The window deletes itself on close, so the destructor runs after every way of closing.
    setAttribute(Qt::WA_DeleteOnClose);
    // With CustomizeWindowHint, only the listed decorations appear (title, system menu and close
    // button), so the window offers no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    construire();
    // Called once, after `construire` has built every child widget.
    TexteBrut::etiquettes(this);
    // The copies' runner is a child of the window. `arretDemande`, emitted by FenetreOccupee,
    // cancels a run in progress.
    m_copies = new MiseAJourFond(this);
    connect(m_copies, &MiseAJourFond::avancee, this, &Surv::copiesAvancees);
    connect(m_copies, &MiseAJourFond::terminee, this, &Surv::copiesTerminees);
    connect(this, &FenetreOccupee::arretDemande, m_copies, &MiseAJourFond::annuler);
}

Surv::~Surv()
{
    // The copies' runner goes with the window's children: it stops and
    // waits for its worker then; the occupation no longer concerns anyone.
    if (m_occupationCopies)
        m_occupationCopies->abandonner();
    // The filters are removed before QWidget's destructor deletes the lists. Otherwise events sent
    // while they are destroyed could reach `eventFilter` on a Surv whose own members are already
    // gone.
    m_list1->viewport()->removeEventFilter(this);
    m_list2->viewport()->removeEventFilter(this);
    m_image3->removeEventFilter(this);
}

QPushButton* Surv::bouton(const QString& nom, const QString& texte, const QString& bulle)
{
    // The button has no parent here; the layout it is added to gives it one.
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}

void Surv::construire()
{
    // The three columns share the width equally (stretch 3 each): source pane, commands,
    // destination pane.
    auto* principal = new QHBoxLayout(this);

    // A pane: its drive with the drive picture, its folder, its files.
    auto volet = [this](const QString& titre, const QString& suffixe, ListeLecteurs*& drive, ListeDossiers*& dir,
                        ListeFichiers*& file, QLabel*& nombre, QLabel*& image, QPushButton* supprime) {
        // The widgets built are handed back through the reference parameters. Each object name
        // takes the suffix, e.g. "Drive1" or "Dir2". Folders get stretch 2 and files stretch 3.
        auto* cadre = new QGroupBox(titre);
        cadre->setObjectName(QStringLiteral("Volet") + suffixe);
        auto* colonne = new QVBoxLayout(cadre);
        drive = new ListeLecteurs;
        drive->setObjectName(QStringLiteral("Drive") + suffixe);
        image = new QLabel;
        image->setObjectName(QStringLiteral("Image") + suffixe);
        image->setFixedSize(32, 32);
        image->setScaledContents(true);
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(drive, 1);
        ligne->addWidget(image);
        colonne->addLayout(ligne);
        dir = new ListeDossiers;
        dir->setObjectName(QStringLiteral("Dir") + suffixe);
        colonne->addWidget(dir, 2);
        colonne->addWidget(supprime);
        file = new ListeFichiers;
        file->setObjectName(QStringLiteral("File") + suffixe);
        colonne->addWidget(file, 3);
        nombre = new QLabel;
        nombre->setObjectName(QStringLiteral("Nbfich") + suffixe);
        colonne->addWidget(nombre);
        return cadre;
    };
    // Command5 deletes in the source pane and Command4 in the destination pane. Both stay disabled
    // until a file of their pane is opened (double-click in the source, click in the destination).
    m_command5 = bouton(QStringLiteral("Command5"), QStringLiteral("&Supprime"), bulleSupprime);
    m_command4 = bouton(QStringLiteral("Command4"), QStringLiteral("&Supprime"), bulleSupprime);
    QGroupBox* source = volet(QStringLiteral("Source"), QStringLiteral("1"), m_drive1, m_dir1, m_file1, m_nbfich1,
                              m_image1, m_command5);
    QGroupBox* destination = volet(QStringLiteral("Vers"), QStringLiteral("2"), m_drive2, m_dir2, m_file2,
                                   m_nbfich2, m_image2, m_command4);

    // The middle: the commands, the update list and its viewer, the progress.
    auto* milieu = new QVBoxLayout;
    // A checkable button. While it is unchecked, a new source folder drags the destination to the
    // same path on the destination's drive. `leveCheck1` unchecks it whenever a folder or a file
    // is chosen.
    m_check1 = bouton(QStringLiteral("Check1"), QStringLiteral("Chemins complets différents"),
                      QStringLiteral("Si les deux chemins ne sont pas identiques entre les deux lecteurs il est "
                                     "nécessaire d'enfoncer cette case afin d'effectuer la comparaison."));
    m_check1->setCheckable(true);
    m_command7 = bouton(QStringLiteral("Command7"), QStringLiteral("<- Inverse ->"),
                        QStringLiteral("Inverse Source et Destination pour effectuer une mise à jour Bi-Latérale."));
    m_text1 = new QLineEdit;
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(QStringLiteral("Nom du répertoire à créer."));
    m_command6 = bouton(QStringLiteral("Command6"), QStringLiteral("Création de"),
                        QStringLiteral("Pour créer un répertoire inexistant à la destination."));
    m_maj = bouton(QStringLiteral("MAJ"), QStringLiteral("M.A.J"));
    m_label3 = new QLabel;
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_pb = new BarreProgression;
    m_pb->setObjectName(QStringLiteral("PB"));
    m_command3 = bouton(QStringLiteral("Command3"), QStringLiteral("Recherche / Reset"));
    m_command8 = bouton(QStringLiteral("Command8"), QStringLiteral("Comparaison de fichiers SQD"));
    m_command1 = bouton(QStringLiteral("Command1"), QStringLiteral("&Retour"));
    m_command4->setEnabled(false);
    m_command5->setEnabled(false);
    m_command8->setEnabled(false);

    // The viewer lies over the update list: the picture below it, the
    // course-file lines above it.
    auto* zone = new QWidget;
    // All three widgets fill cell (0,0). The one added last lies on top, so hiding or showing each
    // one decides what is seen.
    auto* pile = new QGridLayout(zone);
    pile->setContentsMargins(0, 0, 0, 0);
    m_image3 = new QLabel;
    m_image3->setObjectName(QStringLiteral("Image3"));
    m_image3->setScaledContents(true);
    m_image3->setMinimumSize(1, 1);
    // With the Ignored size policy and scaled contents, a large picture is stretched to the cell
    // instead of growing the window.
    m_image3->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_image3->installEventFilter(this);
    // EtiquetteVue decodes the picture into m_image3. If nothing is shown and no refusal is given,
    // List1 stays visible.
    m_vue3 = new EtiquetteVue(m_image3, this);
    connect(m_vue3, &EtiquetteVue::montree, this, [this](const QString&, const QImage& image, const QString& refus) {
        // A picture, or the sentence naming a view refused unread, covers
        // the update list until clicked.
        if (!image.isNull() || !refus.isEmpty())
            m_list1->hide();
    });
    m_list1 = new QListWidget;
    m_list1->setObjectName(QStringLiteral("List1"));
    // The filter records which mouse button pressed or double-clicked List1. `appuieListe1` and
    // `doubleCliqueListe1` choose their action from it, because the item signals do not carry the
    // button.
    m_list1->viewport()->installEventFilter(this);
    m_list2 = new QListWidget;
    m_list2->setObjectName(QStringLiteral("List2"));
    QFont petit = m_list2->font();
    // Course-file lines show at 80% of the list's font size.
    petit.setPointSizeF(petit.pointSizeF() * 0.8);
    m_list2->setFont(petit);
    // Releasing the mouse over the course-file lines hides them and the picture
    // (`revientListe(true)`).
    m_list2->viewport()->installEventFilter(this);
    m_list2->hide();
    pile->addWidget(m_image3, 0, 0);
    pile->addWidget(m_list1, 0, 0);
    pile->addWidget(m_list2, 0, 0);

    // Hidden picture sources of the drive pictures.
    m_disc = new QLabel(this);
    m_disc->setObjectName(QStringLiteral("Disc"));
    m_disc->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    m_disc->hide();
    m_zip = new QLabel(this);
    m_zip->setObjectName(QStringLiteral("ZIP"));
    m_zip->setPixmap(style()->standardIcon(QStyle::SP_DriveFDIcon).pixmap(32, 32));
    m_zip->hide();

    milieu->addWidget(m_check1);
    milieu->addWidget(m_command7);
    auto* creation = new QHBoxLayout;
    creation->addWidget(m_command6);
    creation->addWidget(m_text1, 1);
    milieu->addLayout(creation);
    milieu->addWidget(m_maj);
    milieu->addWidget(m_label3);
    milieu->addWidget(zone, 1);
    milieu->addWidget(m_pb);
    milieu->addWidget(m_command3);
    // The search controls are laid out here, between Command3 and Command8.
    construireRecherche(milieu);
    milieu->addWidget(m_command8);
    milieu->addWidget(m_command1);

    principal->addWidget(source, 3);
    principal->addLayout(milieu, 3);
    principal->addWidget(destination, 3);
    construireComparaison();

    // A destination may hold tens of thousands of files: its list is read
    // on a worker, under the busy pointer, and the comparison waits for it.
    m_file2->setRemplissageFond(true);
    // `chargementFile2` holds the busy pointer while the destination list loads, and runs any
    // comparison that was waiting for it.
    connect(m_file2, &ListeFichiers::chargementChange, this, &Surv::chargementFile2);
    // Both panes start on the same folder. The drive letter is its first character, e.g. 'C' for
    // "C:\\".
    const QString depart = dossierDeDepart();
    for (ListeDossiers* d : {m_dir1, m_dir2})
        d->setChemin(depart);
    for (ListeFichiers* f : {m_file1, m_file2})
        f->setChemin(depart);
    m_drive1->setLecteur(depart[0]);
    m_drive2->setLecteur(depart[0]);
    montreNombres();

    // Both drive lists share one handler; the lambda tells it which pane changed.
    connect(m_drive1, &ListeLecteurs::lecteurChange, this, [this](QChar l) { changeLecteur(Volet::Source, l); });
    connect(m_drive2, &ListeLecteurs::lecteurChange, this, [this](QChar l) { changeLecteur(Volet::Destination, l); });
    connect(m_dir1, &ListeDossiers::cheminChange, this, &Surv::changeDossierSource);
    connect(m_dir2, &ListeDossiers::cheminChange, this, &Surv::changeDossierDestination);
    connect(m_check1, &QPushButton::clicked, this, &Surv::cliqueCheck1);
    connect(m_maj, &QPushButton::clicked, this, &Surv::miseAJour);
    connect(m_command7, &QPushButton::clicked, this, &Surv::inverse);
    connect(m_command6, &QPushButton::clicked, this, &Surv::creeDossier);
    connect(m_command5, &QPushButton::clicked, this, [this] { supprime(Volet::Source); });
    connect(m_command4, &QPushButton::clicked, this, [this] { supprime(Volet::Destination); });
    connect(m_command1, &QPushButton::clicked, this, &Surv::retour);
    connect(m_command3, &QPushButton::clicked, this, &Surv::basculeRecherche);
    connect(m_command8, &QPushButton::clicked, this, &Surv::compareDeroules);
    // The lambda drops the clicked item: `choixComparaisonSource` works from the list itself.
    connect(m_file1, &QListWidget::itemClicked, this, [this] { choixComparaisonSource(); });
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &Surv::doubleCliqueFichier1);
    connect(m_file2, &QListWidget::itemClicked, this, &Surv::cliqueFichier2);
    // A press and a click each act on List1. A left press shows the file's picture, and a press
    // with another button copies that single file at once.
    connect(m_list1, &QListWidget::itemPressed, this, &Surv::appuieListe1);
    connect(m_list1, &QListWidget::itemClicked, this, &Surv::cliqueListe1);
    connect(m_list1, &QListWidget::itemDoubleClicked, this, &Surv::doubleCliqueListe1);
}

// ---- Lifecycle --------------------------------------------------------------

void Surv::charger()
{
    Sablier sablier;
    showMaximized();
    // The window shows at once, before the base closes and the folders are read.
    RepeintImmediat::fenetre(this);
    // The base is closed first, so that the lists show its folder as it
    // will be copied (without the base's lock file), and even when a saved
    // folder is gone: the author may still choose the folder that holds it.
    if (m_base.fermer)
        m_base.fermer();
    // Set even when there is no `fermer` callback. `partir` only reopens the base when this flag
    // is set.
    m_baseFermee = true;
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    // The current pane folders serve as defaults when nothing was saved.
    const QString source = reglages.LitReglage(ApplicationConcepteur::nom(), sectionChemin, cleSource,
                                               m_dir1->chemin());
    const QString destination = reglages.LitReglage(ApplicationConcepteur::nom(), sectionChemin, cleDestination,
                                                    m_dir2->chemin());
    // The folders are compared once, when both are set.
    m_chargement = true;
    // The destination is restored only when the source could be. While `m_chargement` is set,
    // `changeDossierDestination` does not compare. The saved destination then replaces the folder
    // that `changeDossierSource` may have dragged it to.
    if (m_dir1->setChemin(source)) {
        changeDossierSource();
        if (m_dir2->setChemin(destination))
            changeDossierDestination();
    }
    m_chargement = false;
    ShowDriveIcons();
    // Runs even when neither saved folder could be set, comparing the folders that are shown.
    CompareFolders();
}

void Surv::retour()
{
    // During copies, the close is put off: the run is cancelled, and `copiesTerminees` calls
    // `retour` again once it ends.
    if (occupe()) {
        m_retourDemande = true;
        m_copies->annuler();
        return;
    }
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    reglages.EcritReglage(ApplicationConcepteur::nom(), sectionChemin, cleSource, m_dir1->chemin());
    reglages.EcritReglage(ApplicationConcepteur::nom(), sectionChemin, cleDestination, m_dir2->chemin());
    // Closing leads to `partir` and, through WA_DeleteOnClose, to the window's deletion.
    close();
}

void Surv::partir()
{
    // Only a base that `charger` closed is reopened; the flag is cleared so this happens once.
    if (m_baseFermee && m_base.rouvrir)
        m_base.rouvrir();
    m_baseFermee = false;
    // The main window is shown only if it still exists; the QPointer is null otherwise.
    if (m_principale)
        m_principale->show();
}

// ---- Following the panes ------------------------------------------------------

void Surv::ShowDriveIcons()
{
    auto image = [this](const QString& chemin) {
        const QString lecteur = CheminsSurv::nomLecteur(chemin);
        // Only drives named "c:" or "d:" get the hard-disk picture; any other drive, e.g. "e:",
        // gets the floppy picture.
        return lecteur == u"c:" || lecteur == u"d:" ? m_disc->pixmap() : m_zip->pixmap();
    };
    m_image1->setPixmap(image(m_dir1->chemin()));
    m_image2->setPixmap(image(m_dir2->chemin()));
}

void Surv::montreNombres()
{
    m_nbfich1->setText(QString::number(m_file1->count()));
    m_nbfich2->setText(QString::number(m_file2->count()));
}

void Surv::changeLecteur(Volet volet, QChar lettre)
{
    // Set by `inverse`, which moves both panes itself and compares once at the end.
    if (Exonere)
        return;
    ListeDossiers* dir = volet == Volet::Source ? m_dir1 : m_dir2;
    ListeLecteurs* drive = volet == Volet::Source ? m_drive1 : m_drive2;
    // Jumps to the root of the chosen drive: 'E' gives "E:\\". If that fails, the drive list goes
    // back to the letter of the folder still shown.
    if (dir->setChemin(QString(lettre) + QStringLiteral(":\\"))) {
        if (volet == Volet::Source)
            changeDossierSource();
        else
            changeDossierDestination();
    } else if (!dir->chemin().isEmpty()) {
        drive->setLecteur(dir->chemin()[0]);
    }
    ShowDriveIcons();
}

void Surv::changeDossierSource()
{
    // The progress bar is cleared even while `Exonere` holds.
    m_pb->effacer();
    if (Exonere)
        return;
    // The update list named files of the folder left: it no longer holds.
    m_list1->clear();
    m_label3->clear();
    const QString source = m_dir1->chemin();
    m_file1->setChemin(source);
    montreNombres();
    // Example: source "C:\\Docs\\A" with the destination on D gives "D:\\Docs\\A", if that folder
    // can be set. That path change is what compares the folders. Otherwise only `leveCheck1`
    // compares, and only when Check1 was checked.
    if (!m_check1->isChecked() && !m_dir2->chemin().isEmpty()) {
        const QString cible = CheminsSurv::surLecteur(source, m_dir2->chemin()[0]);
        if (m_dir2->setChemin(cible))
            changeDossierDestination();
    }
    // Assumes the source path is not empty; its first character is the drive letter.
    m_drive1->setLecteur(source[0]);
    leveCheck1();
    m_dir1->setToolTip(TexteBrut::bulle(source));
    m_command5->setEnabled(false);
    m_text1->setText(CheminsSurv::nomACreer(source, m_text1->text()));
}

void Surv::changeDossierDestination()
{
    // Unlike the source handler, this one clears the progress bar and the list before testing
    // `Exonere`.
    m_pb->effacer();
    m_list1->clear();
    m_label3->clear();
    if (Exonere)
        return;
    const QString destination = m_dir2->chemin();
    m_file2->setChemin(destination);
    montreNombres();
    // No comparison during `charger`, which compares once at its end.
    if (!m_chargement && CheminsSurv::memeSuite(m_dir1->chemin(), destination))
        CompareFolders();
    m_drive2->setLecteur(destination[0]);
    suitDossierRecherche(destination);
    leveCheck1();
    m_command4->setEnabled(false);
}

void Surv::cliqueCheck1()
{
    m_pb->effacer();
    CompareFolders();
}

void Surv::leveCheck1()
{
    // Unchecking it also compares again through `cliqueCheck1`, so each change of folder or file
    // goes back to same-path mode.
    if (!m_check1->isChecked())
        return;
    m_check1->setChecked(false);
    cliqueCheck1();
}

// ---- Comparison ---------------------------------------------------------------

void Surv::CompareFolders()
{
    m_list1->clear();
    m_nonCopiables.clear();
    m_label3->clear();
    // A new generation makes any comparison already in flight drop its result when it ends.
    const int generation = ++m_generationComparaison;
    // Whether the destination's list is empty is known once it is read.
    m_comparaisonEnAttente = m_file2->enChargement();
    if (m_comparaisonEnAttente) {
        m_sablierComparaison.reset();
        return;
    }
    const QString source = m_dir1->chemin();
    const QString destination = m_dir2->chemin();
    if (!ComparaisonDossiers::comparables(source, destination, m_check1->isChecked(),
                                          m_file1->count() == 0 && m_file2->count() == 0)) {
        m_sablierComparaison.reset();
        return;
    }
    // The folders are read on a worker thread, with a copy of the drive map;
    // the window keeps answering under the busy pointer, and only the last
    // comparison asked for, of the folders still shown, is kept.
    if (!m_sablierComparaison)
        m_sablierComparaison = std::make_unique<Sablier>();
    const QStringList fichiers = textes(m_file1);
    // The watcher belongs to the window and deletes itself once it has delivered.
    auto* suivi = new QFutureWatcher<ComparaisonDossiers::Resultat>(this);
    connect(suivi, &QFutureWatcher<ComparaisonDossiers::Resultat>::finished, this,
            [this, suivi, generation, source, destination] {
                suivi->deleteLater();
                // A stale result leaves the busy pointer alone, because the newer comparison owns
                // it.
                if (generation != m_generationComparaison)
                    return;
                m_sablierComparaison.reset();
                // A result is dropped if either pane has changed since the request, even within
                // the same generation.
                if (m_dir1->chemin() != source || m_dir2->chemin() != destination)
                    return;
                montreComparaison(suivi->result());
            });
    // The folders, file names and drive map are captured by value, so the worker never touches the
    // widgets.
    suivi->setFuture(QtConcurrent::run([source, destination, fichiers, carte = CarteLecteurs::courante()] {
        return ComparaisonDossiers::comparer(source, destination, fichiers, carte);
    }));
}

void Surv::chargementFile2(bool enCours)
{
    // The busy pointer is created once per load and dropped only after any comparison that was
    // waiting for the load has started.
    if (enCours) {
        if (!m_sablierFile2)
            m_sablierFile2 = std::make_unique<Sablier>();
        return;
    }
    montreNombres();
    if (m_comparaisonEnAttente)
        CompareFolders();
    m_sablierFile2.reset();
}

void Surv::montreComparaison(const ComparaisonDossiers::Resultat& r)
{
    // Missing files are announced by one beep, however many they are.
    if (r.absents > 0)
        Dialogues::courant().bip();
    m_list1->addItems(r.noms);
    m_nonCopiables = r.nonCopiables;
    m_label3->setText(QString::number(r.noms.size()) + suiteLabel3);
    // The number of listed files becomes the progress scale of the next copies.
    PBmax = r.noms.size();
    if (m_file1->count() > 0) {
        // Each source file was chosen in turn for the course-file
        // comparison: the last course file stays its source copy unless
        // the first file, chosen last, is one.
        for (int i = m_file1->count() - 1; i > 0; --i)
            if (m_file1->item(i)->text().right(3).compare(QStringLiteral("SQD"), Qt::CaseInsensitive) == 0) {
                m_file1->setCurrentRow(i);
                choixComparaisonSource();
                break;
            }
        m_file1->setCurrentRow(0);
        choixComparaisonSource();
    }
    montreNombres();
}

void Surv::DrawProgress(int i, double echelle)
{
    m_pb->dessine(i, echelle);
}

// ---- Copies -------------------------------------------------------------------

void Surv::miseAJour()
{
    if (occupe())
        return;
    m_pb->effacer();
    // With nothing to copy, only the files that cannot be copied are reported, if there are any.
    if (m_list1->count() == 0) {
        rapporte({});
        return;
    }
    // The copies go from and to the folders compared, whatever the panes
    // show meanwhile.
    const QString source = m_dir1->chemin();
    const QString destination = m_dir2->chemin();
    // If `memesFins` refuses the two folders, nothing happens and nothing is said.
    if (!CheminsSurv::memesFins(source, destination))
        return;
    Sablier sablier;
    // Only a destination on "c:" asks for confirmation; any answer but "Oui" cancels.
    if (CheminsSurv::nomLecteur(destination) == u"c:") {
        const auto r = Dialogues::courant().message(this, QStringLiteral("Vous aller mettre à jour le disque dur... "
                                                                         "CONTINUER ???"),
                                                    QStringLiteral("Attention aux risques !!!"),
                                                    Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon);
        if (r != Dialogues::Reponse::Oui)
            return;
    }
    // The copies run on a worker thread; the window answers meanwhile, and
    // "&Retour" or a close stops them between two files.
    m_echelleCopies = PBmax; // a comparison made meanwhile changes PBmax
    m_cellulesCopies = 0;
    m_sablierCopies = std::make_unique<Sablier>();
    // The occupation, which disables the controls that change the folders, lasts until
    // `copiesTerminees` resets it.
    m_occupationCopies = tache();
    m_copies->demarrer(source, destination, textes(m_list1));
}

void Surv::copiesAvancees(int faits)
{
    // One cell is drawn per file copied. Example: 2 cells drawn and `faits` = 5 draws cells 2, 3
    // and 4 at the scale fixed at the start.
    for (; m_cellulesCopies < faits; ++m_cellulesCopies)
        DrawProgress(m_cellulesCopies, m_echelleCopies);
}

void Surv::copiesTerminees()
{
    const MiseAJourDossier::Bilan& bilan = m_copies->bilan();
    m_sablierCopies.reset();
    // A full disk keeps the update list and the file lists as they were, and no failure report is
    // shown.
    if (bilan.fin == MiseAJourDossier::Fin::DisquePlein) {
        Dialogues::courant().message(this,
                                     QStringLiteral("Le disque ou la disquette me semble plein... modification non "
                                                    "effectuée."),
                                     QStringLiteral("Erreur insolvable ici"), Dialogues::Icone::Aucune,
                                     Dialogues::Boutons::Ok);
    } else {
        m_list1->clear();
        m_label3->clear();
        m_file1->rafraichir();
        m_file2->rafraichir();
        montreNombres();
        // A pending close skips the failure report.
        if (!m_retourDemande)
            rapporte(bilan.echecs);
    }
    // A close asked meanwhile happens as the run ends.
    m_occupationCopies.reset();
    // The flag is cleared in any case. `retour` runs only if the window is not already closing.
    if (std::exchange(m_retourDemande, false) && !fermetureDemandee())
        retour();
}

void Surv::rapporte(const QStringList& echecs)
{
    // An empty text means nothing to report, and then no dialog appears.
    const QString texte = RapportMiseAJour::texte(m_nonCopiables, echecs);
    if (!texte.isEmpty())
        Dialogues::courant().message(this, texte, QStringLiteral("Mise à Jour"), Dialogues::Icone::Exclamation);
}

void Surv::copieUnique(const QString& nom, bool relireListes)
{
    // Ignored during copies. The copy runs on the window's thread, and a comparison follows at
    // once.
    if (occupe() || nom.isEmpty())
        return;
    Sablier sablier;
    MiseAJourDossier::copierUn(m_dir1->chemin(), m_dir2->chemin(), nom);
    CompareFolders();
    // A right-button press asks for the file lists to be read again; a double-click does not.
    if (relireListes) {
        m_file1->rafraichir();
        m_file2->rafraichir();
        montreNombres();
    }
}

// ---- Other commands -------------------------------------------------------------

void Surv::inverse()
{
    // Suppresses the pane handlers that setChemin and setLecteur trigger, so only the final
    // CompareFolders runs.
    Exonere = true;
    Sablier sablier;
    const QString source = m_dir1->chemin();
    const QString destination = m_dir2->chemin();
    // If a folder cannot be set, its pane keeps its old path. The file lists and drive letters
    // follow each pane's actual path, not the swapped values.
    m_dir1->setChemin(destination);
    m_dir2->setChemin(source);
    m_file1->setChemin(m_dir1->chemin());
    m_file2->setChemin(m_dir2->chemin());
    m_drive1->setLecteur(m_dir1->chemin()[0]);
    m_drive2->setLecteur(m_dir2->chemin()[0]);
    ShowDriveIcons();
    CompareFolders();
    Exonere = false;
}

void Surv::creeDossier()
{
    const QString nom = m_text1->text();
    const QString destination = m_dir2->chemin();
    // Nothing is created when the destination already ends with the name (e.g. "D:\\Docs\\A" with
    // "A") or the name is refused.
    if (destination.endsWith(nom, Qt::CaseInsensitive) || !CheminsSurv::nomDossierValide(nom))
        return;
    const QString natif = versNatif(CheminWindows::joindre(destination, nom));
    if (natif.isEmpty() || !QDir().mkdir(natif))
        return;
    // Only the destination's folder list is read again.
    m_dir2->rafraichir();
}

void Surv::supprime(Volet volet)
{
    ListeFichiers* liste = volet == Volet::Source ? m_file1 : m_file2;
    QPushButton* bouton = volet == Volet::Source ? m_command5 : m_command4;
    // The file selected in the pane. An empty path, or one that cannot be made native, deletes
    // nothing.
    const QString chemin = liste->cheminFichier();
    if (!chemin.isEmpty()) {
        const QString natif = versNatif(chemin);
        if (!natif.isEmpty())
            QFile::remove(natif);
    }
    // The button is disabled again whether or not the removal worked.
    bouton->setEnabled(false);
    liste->rafraichir();
    montreNombres();
}

// ---- Viewing ------------------------------------------------------------------

bool Surv::estDeroule(const QString& nom)
{
    // The test is case-sensitive here: "X.sqd" counts as a picture file, not a course file.
    return nom.endsWith(QStringLiteral(".SQD"));
}

void Surv::voir(Volet volet, const QString& nom)
{
    m_pb->effacer();
    // Any picture still being decoded is dropped before something else is shown.
    m_vue3->abandonner();
    if (nom.isEmpty())
        return;
    const QString dossier = volet == Volet::Source ? m_dir1->chemin() : m_dir2->chemin();
    const QString chemin = CheminWindows::joindre(dossier, nom);
    if (!estDeroule(chemin)) {
        voirImage(chemin);
        return;
    }
    // The course-file lines are shown even when the file cannot be read; the list then stays
    // empty.
    m_list2->clear();
    m_list2->show();
    const QString natif = versNatif(chemin);
    const auto lignes = natif.isEmpty() ? std::nullopt : FichierTexte::lireLignes(natif);
    if (!lignes)
        return;
    m_list2->addItems(*lignes);
    // The tooltip gives the count, e.g. "12 lignes."
    m_list2->setToolTip(QString::number(lignes->size()) + QStringLiteral(" lignes."));
}

void Surv::voirImage(const QString& chemin)
{
    m_pb->effacer();
    m_image3->show();
    // A file that is no picture leaves the viewer and the list as they were.
    m_vue3->montrer(chemin, EtiquetteVue::SiIllisible::Garder);
}

void Surv::revientListe(bool cacheImage)
{
    // From the lines (`true`), the lines and the picture are hidden. From the picture (`false`),
    // the picture is only cleared and stays under List1.
    m_vue3->abandonner();
    if (cacheImage) {
        m_list2->hide();
        m_image3->hide();
    } else {
        m_image3->clear();
    }
    m_list1->show();
}

void Surv::doubleCliqueFichier1()
{
    // Opening a source file also enables its pane's delete button.
    voir(Volet::Source, m_file1->fichier());
    leveCheck1();
    m_command5->setEnabled(true);
}

void Surv::cliqueFichier2()
{
    choixComparaisonDestination();
    voir(Volet::Destination, m_file2->fichier());
    leveCheck1();
    m_command4->setEnabled(true);
}

void Surv::cliqueListe1(QListWidgetItem* item)
{
    if (!item)
        return;
    if (estDeroule(item->text()))
        choixComparaisonListe(item->text());
    else
        voir(Volet::Source, item->text());
}

void Surv::doubleCliqueListe1(QListWidgetItem* item)
{
    // Only a left double-click acts: a course file starts the course-file comparison, any other
    // file is copied at once.
    if (!item || m_boutonListe1 != Qt::LeftButton)
        return;
    if (estDeroule(item->text()))
        compareDeroules();
    else
        copieUnique(item->text(), false);
}

void Surv::appuieListe1(QListWidgetItem* item)
{
    if (!item)
        return;
    // The button recorded by `eventFilter` decides: left shows the picture, any other button
    // copies the file and reads the lists again.
    if (m_boutonListe1 == Qt::LeftButton)
        voirImage(CheminWindows::joindre(m_dir1->chemin(), item->text()));
    else
        copieUnique(item->text(), true);
}

bool Surv::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type t = evenement->type();
    // The button is recorded, not consumed. Every event goes on to the base class, so the lists
    // still handle it.
    if (objet == m_list1->viewport() && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick))
        m_boutonListe1 = static_cast<QMouseEvent*>(evenement)->button();
    else if (objet == m_list2->viewport() && t == QEvent::MouseButtonRelease)
        revientListe(true);
    else if (objet == m_image3 && t == QEvent::MouseButtonRelease)
        revientListe(false);
    return QWidget::eventFilter(objet, evenement);
}
