#include "Renumeroteur.h"
#include "AFFREN.h"
#include "ApplicationConcepteur.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ControleDonnees.h"
#include "DecoupeNomVue.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EtiquetteVue.h"
#include "LecteurRtf.h"
#include "JournalRenumerotation.h"
#include "LargeursFixes.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "ReglagesRegistre.h"
#include "ExecutionRenumerotation.h"
#include "RenumerotationVues.h"
#include "Sablier.h"
#include "TacheFond.h"
#include "TexteBrut.h"

#include <algorithm>
#include <QDir>
#include <QEvent>
#include <QSet>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QScrollBar>
#include <QTextEdit>

namespace {
// Settings section and keys for the last folders shown in Dir1 (départ) and Dir2 (départ2).
const QString sectionRen = QStringLiteral("REN_Chemin");
const QString cleDepart = QStringLiteral("départ");
const QString cleDepart2 = QStringLiteral("départ2");

// Reads a key of REN_Chemin under the application's name, passing `defaut` on to LitReglage.
QString lit(const QString& cle, const QString& defaut)
{
    return ReglagesRegistre::courant().LitReglage(ApplicationConcepteur::nom(), sectionRen, cle, defaut);
}
void ecrit(const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(ApplicationConcepteur::nom(), sectionRen, cle, valeur);
}
}

// Order: the widgets first, then any journal that a crash left behind, and only then are the
// folders read.
Renumeroteur::Renumeroteur(QWidget* principale, const QString& base, QWidget* parent)
    : FenetreOccupee(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                 | Qt::MSWindowsFixedSizeDialogHint)
    , m_principale(principale)
    , m_data1(std::make_unique<ControleDonnees>())
{
    setObjectName(QStringLiteral("Renumeroteur"));
    setWindowTitle(QStringLiteral("Réorganisation de déroulés"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tache = new TacheFond(this);
    connect(m_tache, &TacheFond::terminee, this, &Renumeroteur::finExecution);
    // Each step of the run moves the bar; both values are cast to int.
    connect(m_tache, &TacheFond::progression, this, [this](qint64 faites, qint64 total) {
        m_progression->setMaximum(int(total));
        m_progression->setValue(int(faites));
    });
    connect(this, &FenetreOccupee::arretDemande, m_tache, &TacheFond::annuler);
    construire();
    TexteBrut::etiquettes(this);
    // A renumbering that a crash cut short is completed or undone first.
    JournalRenumerotation::reprendreEtDire(this);

    m_data1->setNomBase(base);
    m_text3->setText(base);
    m_text2->clear();
    const QString programme = DossierProgramme::windows();
    // Tries the saved Dir1 folder, then the program folder, then C:\, moving on each time
    // setChemin returns false.
    if (!m_dir1->setChemin(lit(cleDepart, programme)) && !m_dir1->setChemin(programme))
        m_dir1->setChemin(QStringLiteral("C:\\"));
    // The drive list follows Dir1, for example 'D' for "D:\Cours".
    if (!m_dir1->chemin().isEmpty())
        m_drive1->setLecteur(m_dir1->chemin()[0]);
    // Fills File1, takes the views folder, builds List1 and saves the folder.
    changeDir1();
    // Opens in SQD mode without the warning that a click on a mode shows.
    choisitMode(Mode::Deroule, false);
    // The size its layout gives it, kept while the author works (a text
    // shown in a label never makes it grow), and no more than the work area
    // holds with the title bar; centred in the work area, wholly inside it.
    adjustSize();
    const QRect libre = Ecran::zoneDeTravail(screen());
    // Height of the title bar plus an 8-pixel margin, subtracted from the work area.
    const int titre = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 8;
    // With a 1366×728 work area and a title of 38, the cap is 1366×690, so a 1000×720 layout is
    // fixed at 1000×690.
    setFixedSize(size().boundedTo(QSize(libre.width(), libre.height() - titre)));
    // max(0, …) keeps the left and top edges inside the work area; a window 1000 wide in a 1366
    // area starts 183 pixels in.
    const int x = libre.left() + std::max(0, (libre.width() - width()) / 2);
    const int y = libre.top() + std::max(0, (libre.height() - height() - titre) / 2);
    move(x, y);
}

Renumeroteur::~Renumeroteur()
{
    // Destroyed during a run (with its owner): the steps not run are
    // dropped, so what the others did goes back now.
    if (m_execution && !m_execution->finie())
        m_execution->annuler();
    // Any busy state still held is released without waiting for finExecution.
    if (m_occupation)
        m_occupation->abandonner();
}

void Renumeroteur::construire()
{
    auto* grille = new QGridLayout(this);
    // Makes a button with an object name and a tooltip, which is empty when none is given.
    auto bouton = [](const QString& nom, const QString& texte, const QString& bulle = QString()) {
        auto* b = new QPushButton(texte);
        b->setObjectName(nom);
        b->setToolTip(bulle);
        return b;
    };
    auto etiquette = [](const QString& nom, const QString& texte = QString()) {
        auto* l = new QLabel(texte);
        l->setObjectName(nom);
        // A label filled later moves nothing.
        LargeursFixes::hauteurDeLigne(l);
        return l;
    };

    // Left: the drive and the folders.
    auto* gauche = new QVBoxLayout;
    m_drive1 = new ListeLecteurs;
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_dir1 = new ListeDossiers;
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_dir2 = new ListeDossiers;
    m_dir2->setObjectName(QStringLiteral("Dir2"));
    gauche->addWidget(m_drive1);
    gauche->addWidget(m_dir1, 1);
    gauche->addWidget(m_dir2, 1);

    // Middle: the list of the mode.
    auto* milieu = new QVBoxLayout;
    m_file1 = new ListeFichiers;
    m_file1->setObjectName(QStringLiteral("File1"));
    m_frame2 = new QGroupBox;
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    auto* prefixe = new QHBoxLayout(m_frame2);
    m_text1 = new QLineEdit;
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_text1->setToolTip(QStringLiteral("Si la vue commence par un A,B,C, etc."));
    m_command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Refait la liste"));
    prefixe->addWidget(etiquette(QStringLiteral("Label1"), QStringLiteral("Préfixe")));
    prefixe->addWidget(m_text1);
    prefixe->addWidget(m_command1);
    m_list1 = new QListWidget;
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_file2 = new ListeFichiers;
    m_file2->setObjectName(QStringLiteral("File2"));
    m_file2->setMotif(QStringLiteral("*.sqd"));
    m_list2 = new QListWidget;
    m_list2->setObjectName(QStringLiteral("List2"));
    m_list2->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_label2 = etiquette(QStringLiteral("Label2"));
    m_label3 = etiquette(QStringLiteral("Label3"));
    // Only the list widgets stretch (factor 1), so they share the extra height while the rest
    // keeps its height.
    for (QWidget* w : std::initializer_list<QWidget*>{m_file1, m_frame2, m_list1, m_file2, m_list2, m_label2, m_label3})
        milieu->addWidget(w, qobject_cast<QListWidget*>(w) ? 1 : 0);

    // Right: the modes, the step, the commands, the text and the picture.
    auto* droite = new QVBoxLayout;
    auto* frame1 = new QGroupBox;
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* modes = new QHBoxLayout(frame1);
    const QString legendes[3] = {QStringLiteral("Fichiers"), QStringLiteral("Vues"), QStringLiteral("SQD")};
    // Index i is cast to Mode, and choisitMode checks m_option1[int(mode)]; the order of the three
    // captions must therefore follow the order of Mode's values.
    for (int i = 0; i < 3; ++i) {
        m_option1[i] = new QRadioButton(legendes[i]);
        m_option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        modes->addWidget(m_option1[i]);
        connect(m_option1[i], &QRadioButton::clicked, this, [this, i] { choisitMode(Mode(i), true); });
    }
    m_frame3 = new QGroupBox;
    m_frame3->setObjectName(QStringLiteral("Frame3"));
    auto* pas = new QGridLayout(m_frame3);
    m_hscroll1 = new QScrollBar(Qt::Horizontal);
    m_hscroll1->setObjectName(QStringLiteral("HScroll1"));
    // Step from 1 to 100, starting at 2, which matches the "+2" and "-2" captions set above; the
    // valueChanged handler keeps them matching afterwards.
    m_hscroll1->setRange(1, 100);
    m_hscroll1->setPageStep(10);
    m_hscroll1->setValue(2);
    QFont gras = font();
    gras.setPointSize(12);
    gras.setBold(true);
    m_plus = bouton(QStringLiteral("Plus"), QStringLiteral("+2"));
    m_moins = bouton(QStringLiteral("Moins"), QStringLiteral("-2"));
    m_plus->setFont(gras);
    m_moins->setFont(gras);
    m_label6[0] = etiquette(QStringLiteral("Label6(0)"));
    m_label6[1] = etiquette(QStringLiteral("Label6(1)"));
    pas->addWidget(m_label6[0], 0, 0);
    pas->addWidget(m_label6[1], 0, 1);
    pas->addWidget(m_plus, 1, 0);
    pas->addWidget(m_moins, 1, 1);
    pas->addWidget(m_hscroll1, 2, 0, 1, 2);
    m_label5 = etiquette(QStringLiteral("Label5"));
    m_command5 = bouton(QStringLiteral("Command5"), QStringLiteral("Modification manuelle"),
                        QStringLiteral("Modif Manuelle"));
    m_frame4 = new QGroupBox;
    m_frame4->setObjectName(QStringLiteral("Frame4"));
    auto* manuel = new QHBoxLayout(m_frame4);
    m_text4 = new QLineEdit;
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setReadOnly(true);
    m_command6 = bouton(QStringLiteral("Command6"), QStringLiteral(">>"));
    m_text5 = new QLineEdit;
    m_text5->setObjectName(QStringLiteral("Text5"));
    manuel->addWidget(m_text4);
    manuel->addWidget(m_command6);
    manuel->addWidget(m_text5);
    // Its room is kept while hidden: the window keeps its size when it opens.
    QSizePolicy politiqueManuel = m_frame4->sizePolicy();
    politiqueManuel.setRetainSizeWhenHidden(true);
    m_frame4->setSizePolicy(politiqueManuel);
    m_frame4->hide();
    // Removes only the entry from List2 (supprimeEntree); no file is touched there.
    m_command4 = bouton(QStringLiteral("Command4"), QStringLiteral("<<SUP"), QStringLiteral("Retire du déroulé."));
    m_text3 = new QLineEdit;
    m_text3->setObjectName(QStringLiteral("Text3"));
    m_text3->setReadOnly(true);
    QFont grand = m_text3->font();
    grand.setPointSizeF(13.5);
    m_text3->setFont(grand);
    m_text2 = new QTextEdit;
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setReadOnly(true);
    m_image1 = etiquette(QStringLiteral("Image1"));
    m_image1->setToolTip(QStringLiteral("Cliquez pour Agrandir la vue."));
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setScaledContents(true);
    // 4:3, low enough for the window to fit a 768-line screen with its title bar.
    m_image1->setFixedSize(288, 216);
    // A click on the picture reaches eventFilter, which opens the enlarged view.
    m_image1->installEventFilter(this);
    m_vue1 = new EtiquetteVue(m_image1, this);
    m_progression = new QProgressBar;
    m_progression->setObjectName(QStringLiteral("Progression"));
    // An empty bar until appliquer sets the range to the number of steps.
    m_progression->setRange(0, 1);
    m_progression->setValue(0);
    m_command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Retour"));
    QFont retour = m_command2->font();
    retour.setPointSize(24);
    m_command2->setFont(retour);
    for (QWidget* w : std::initializer_list<QWidget*>{
             frame1, m_frame3, m_label5, m_command5, m_frame4, m_command4,
             etiquette(QStringLiteral("Label4"), QStringLiteral("Base de données modifiée")), m_text3, m_text2,
             m_image1, m_progression, m_command2})
        droite->addWidget(w);

    grille->addLayout(gauche, 0, 0);
    grille->addLayout(milieu, 0, 1);
    grille->addLayout(droite, 0, 2);

    // Both folder lists go to the root of the chosen drive; the drive list is then set back from
    // Dir1, so if "E:\" is refused, Drive1 shows Dir1's drive again.
    connect(m_drive1, &ListeLecteurs::lecteurChange, this, [this](QChar lettre) {
        const QString racine = QString(lettre) + QStringLiteral(":\\");
        if (m_dir1->setChemin(racine))
            changeDir1();
        if (m_dir2->setChemin(racine))
            changeDir2();
        if (!m_dir1->chemin().isEmpty())
            m_drive1->setLecteur(m_dir1->chemin()[0]);
    });
    connect(m_dir1, &ListeDossiers::cheminChange, this, &Renumeroteur::changeDir1);
    connect(m_dir2, &ListeDossiers::cheminChange, this, &Renumeroteur::changeDir2);
    connect(m_file2, &QListWidget::itemClicked, this, [this] {
        FichierSQD = CheminWindows::joindre(m_dir2->chemin(), m_file2->fichier());
        LitDerouleRenum();
    });
    // Upper-cases the prefix while it is typed and keeps the cursor in place; textEdited fires
    // only on user edits, so this setText does not trigger it again.
    connect(m_text1, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int curseur = m_text1->cursorPosition();
            m_text1->setText(t.toUpper());
            m_text1->setCursorPosition(curseur);
        }
    });
    connect(m_command1, &QPushButton::clicked, this, [this] {
        m_file1->rafraichir();
        BuildViewList();
    });
    connect(m_file1, &QListWidget::itemClicked, this, &Renumeroteur::cliqueFile1);
    connect(m_list1, &QListWidget::itemClicked, this, &Renumeroteur::cliqueList1);
    connect(m_list2, &QListWidget::itemClicked, this, &Renumeroteur::cliqueList2);
    // The preview is redrawn only while List2 is shown, which happens only in SQD mode.
    connect(m_hscroll1, &QScrollBar::valueChanged, this, [this](int v) {
        m_plus->setText(u'+' + QString::number(v));
        m_moins->setText(u'-' + QString::number(v));
        if (m_list2->isVisible())
            PreviewNewNames();
    });
    connect(m_plus, &QPushButton::clicked, this, [this] { renumerote(PlanRenumerotation::Sens::Plus); });
    connect(m_moins, &QPushButton::clicked, this, [this] { renumerote(PlanRenumerotation::Sens::Moins); });
    connect(m_command5, &QPushButton::clicked, this, &Renumeroteur::basculeManuel);
    connect(m_command6, &QPushButton::clicked, this, &Renumeroteur::renommeManuel);
    connect(m_command4, &QPushButton::clicked, this, &Renumeroteur::supprimeEntree);
    // Retour closes the window, and WA_DeleteOnClose then deletes it.
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);
}

// ---- Folders and modes --------------------------------------------------------

void Renumeroteur::prendDossierVues(const QString& dossier)
{
    // Chemin and Ata are read later by montreTexte and appliquer, so they must change together
    // with File1's folder.
    Chemin = dossier;
    Ata = AtaDuChemin(dossier);
    // A journal of the folder: completed or undone now (one found inside the
    // folder is set aside).
    const QString natif = versNatif(dossier);
    // A journal left for this folder is dealt with before its files are listed.
    if (!natif.isEmpty()
        && (QFileInfo::exists(JournalRenumerotation::fichier(natif))
            || QFileInfo::exists(JournalRenumerotation::fichierDansLesVues(natif))))
        JournalRenumerotation::reprendreEtDire(this, natif);
    m_file1->setChemin(dossier);
}

void Renumeroteur::changeDir1()
{
    // File1 is pointed at the folder before prendDossierVues and BuildViewList, which both read
    // it.
    m_file1->setChemin(m_dir1->chemin());
    prendDossierVues(m_dir1->chemin());
    BuildViewList();
    ecrit(cleDepart, m_dir1->chemin());
}

void Renumeroteur::changeDir2()
{
    m_file2->setChemin(m_dir2->chemin());
    ecrit(cleDepart2, m_dir2->chemin());
}

void Renumeroteur::choisitMode(Mode mode, bool avertir)
{
    // Visibility per mode: Fichiers shows Dir1 and File1; Vues shows Dir1, the prefix box, List1
    // and the step; SQD shows Dir2, File2, List2, the step, Command5 and Command4. The manual box
    // is closed each time the mode changes.
    m_mode = mode;
    m_option1[int(mode)]->setChecked(true);
    const bool fichiers = mode == Mode::Fichiers;
    const bool vues = mode == Mode::Vues;
    const bool cours = mode == Mode::Deroule;
    m_dir1->setVisible(!cours);
    m_file1->setVisible(fichiers);
    m_frame2->setVisible(vues);
    m_list1->setVisible(vues);
    m_dir2->setVisible(cours);
    m_file2->setVisible(cours);
    m_list2->setVisible(cours);
    m_frame3->setVisible(!fichiers);
    m_command5->setVisible(cours);
    m_command4->setVisible(cours);
    m_frame4->setVisible(false);
    if (cours) {
        // Dir2 goes to the saved départ2 folder, which defaults to Dir1's folder; if that is
        // refused, Dir1's folder is used.
        if (!m_dir2->setChemin(lit(cleDepart2, m_dir1->chemin())))
            m_dir2->setChemin(m_dir1->chemin());
        changeDir2();
        return;
    }
    // The views and files modes act on Dir1's folder, whatever course was read.
    if (Chemin != m_dir1->chemin()) {
        prendDossierVues(m_dir1->chemin());
        BuildViewList();
    }
    if (fichiers)
        m_label2->setText(QString::number(m_file1->count()) + QStringLiteral(" fichiers"));
    if (avertir)
        Dialogues::courant().message(this,
                                     QStringLiteral("Attention, les déroulés de cours appelant les vues modifiées ne "
                                                    "seront plus corrects et devront être modifiés manuellement"),
                                     QString(), Dialogues::Icone::Aucune);
}

void Renumeroteur::BuildViewList()
{
    Sablier sablier;
    m_list1->clear();
    const QString natif = versNatif(m_file1->chemin());
    const QString prefixe = m_text1->text().toUpper();
    QSet<QString> noms;
    // Names are taken from the folder once, so each lookup in the loop below is a set lookup
    // rather than a check on disk.
    if (!natif.isEmpty())
        for (const QString& n : QDir(natif).entryList(QDir::Files | QDir::NoDotAndDotDot))
            noms.insert(n);
    // Numbers 0 to 400 in order, with the whole name matched exactly, first with the prefix in
    // upper case, then in lower case; with prefix "A" and files "A3", "a7" and "A12x", the list is
    // A3 then a7.
    for (int n = 0; n <= 400; ++n) {
        const QString majuscules = prefixe + QString::number(n);
        const QString minuscules = prefixe.toLower() + QString::number(n);
        if (noms.contains(majuscules))
            m_list1->addItem(majuscules);
        else if (noms.contains(minuscules))
            m_list1->addItem(minuscules);
    }
    m_label3->setText(QString::number(m_list1->count()) + QStringLiteral(" Vues correspondantes."));
    m_label2->setText(QString::number(m_file1->count()) + QStringLiteral(" fichiers"));
}

void Renumeroteur::LitDerouleRenum()
{
    m_list2->clear();
    const Deroule::Lecture lecture = Deroule::lire(FichierSQD);
    const bool cheminSain = !lecture.illisible && lecture.deroule.chemin.size() > 4 && !lecture.defaut;
    if (!cheminSain) {
        Dialogues::courant().message(
            this,
            QStringLiteral("Il y a un défaut dans le fichier .SQD... (Je pense que le chemin des vues est incorrect!)"),
            QString(), Dialogues::Icone::Aucune);
        return;
    }
    prendDossierVues(lecture.deroule.chemin);
    m_list2->addItems(lecture.deroule.entrees);
    m_label3->setText(QString::number(m_list2->count()) + QStringLiteral(" Vues dans le déroulé."));
    m_label2->clear();
}

// ---- Display ------------------------------------------------------------------

void Renumeroteur::montreTexte(const QString& nom, const QString& siRien)
{
    // The fallback text stays shown unless the base returns a text for (Ata, nom); no lookup is
    // made without an Ata, a name and a base name.
    m_text2->setPlainText(siRien);
    if (Ata.isEmpty() || nom.isEmpty() || m_data1->nomBase().isEmpty())
        return;
    const std::optional<QString> rtf = m_data1->ChargeTexte(RequeteTexte{Ata, nom});
    if (rtf)
        LecteurRtf::lire(*rtf, m_text2->document());
}

void Renumeroteur::montreImage(const QString& nom, bool effacerSiEchec)
{
    // Decoded off the window's thread; a view refused unread is named in
    // the empty picture.
    if (CheminWindows::nomDansLeDossier(nom)) {
        m_vue1->montrer(CheminWindows::joindre(m_file1->chemin(), nom),
                        effacerSiEchec ? EtiquetteVue::SiIllisible::Vider : EtiquetteVue::SiIllisible::Garder);
        return;
    }
    // A decode still pending is dropped, so a late picture cannot replace this choice.
    m_vue1->abandonner();
    if (effacerSiEchec)
        m_image1->clear();
}

void Renumeroteur::cliqueFile1()
{
    m_image1->clear();
    montreImage(m_file1->fichier(), true);
    montreTexte(m_file1->fichier(), QStringLiteral("Pas d'enregistrement ! "));
}

void Renumeroteur::cliqueList1()
{
    const QListWidgetItem* item = m_list1->currentItem();
    m_text2->clear();
    if (item) {
        // A picture that cannot be read keeps the previous one (false) while List1 is being
        // browsed.
        montreImage(item->text(), false);
        montreTexte(item->text(), QString());
    }
    m_label5->setText(QString::number(m_list1->selectedItems().size()) + QStringLiteral(" Fichiers sélectionné(s)"));
}

void Renumeroteur::cliqueList2()
{
    const QListWidgetItem* item = m_list2->currentItem();
    m_text2->clear();
    m_image1->clear();
    if (item) {
        montreImage(item->text(), true);
        montreTexte(item->text(), QString());
        if (m_frame4->isVisible())
            m_text4->setText(item->text());
    }
    m_label5->setText(QString::number(m_list2->selectedItems().size()) + QStringLiteral(" Fichiers sélectionné(s)"));
    // Runs after each click, so the step labels follow the selection.
    PreviewNewNames();
}

void Renumeroteur::PreviewNewNames()
{
    // Each selected entry overwrites the labels, so they end up showing the last one; with a step
    // of 2 and numero 12, they read avec(14) and avec(10).
    for (const int i : selection(m_list2)) {
        const QString entree = m_list2->item(i)->text();
        if (entree.isEmpty())
            continue;
        const NomVue v = DecoupeNomVue(entree);
        m_label6[0]->setText(v.avec(v.numero + m_hscroll1->value()));
        m_label6[1]->setText(v.avec(v.numero - m_hscroll1->value()));
    }
}

void Renumeroteur::agrandit()
{
    // The current picture goes to the full-screen view, and this window hides while it is shown.
    const QPixmap image = m_image1->pixmap();
    auto* plein = new AFFREN(image, this);
    hide();
    plein->showMaximized();
}

bool Renumeroteur::eventFilter(QObject* objet, QEvent* evenement)
{
    if (objet == m_image1 && evenement->type() == QEvent::MouseButtonRelease)
        agrandit();
    // The click is passed on and not consumed.
    return QWidget::eventFilter(objet, evenement);
}

// ---- Renumbering ----------------------------------------------------------------

QList<int> Renumeroteur::selection(const QListWidget* liste)
{
    // Indexes of the selected rows, in ascending row order.
    QList<int> s;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->isSelected())
            s << i;
    return s;
}

QStringList Renumeroteur::textes(const QListWidget* liste)
{
    QStringList t;
    for (int i = 0; i < liste->count(); ++i)
        t << liste->item(i)->text();
    return t;
}

QStringList Renumeroteur::fichiersDuDossier() const
{
    // Every entry, including hidden and system files and subfolders, is given to the plan as a
    // name that is already taken.
    const QString natif = versNatif(m_file1->chemin());
    return natif.isEmpty()
               ? QStringList()
               : QDir(natif).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

PlanRenumerotation::Question Renumeroteur::question()
{
    // Asks the author about a target name that already exists; only Oui allows it to be replaced.
    return [this](const QString& nouveauNom) {
        return Dialogues::courant().message(
                   this, QStringLiteral("Le fichier ") + nouveauNom.toUpper() + QStringLiteral(" existe, Ecraser ?"),
                   QStringLiteral("Attention"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
               == Dialogues::Reponse::Oui;
    };
}

namespace {
// A file of the renumbering (a view, the course, the base) could not be
// used; `raison`, when known, says why under the box's first line.
void fichierIndisponible(QWidget* parent, const QString& raison = QString())
{
    Dialogues::courant().message(parent,
                                 raison.isEmpty() ? QStringLiteral("Fichier indisponible")
                                                  : QStringLiteral("Fichier indisponible\n") + raison,
                                 QStringLiteral("Opération non effectuée"), Dialogues::Icone::Critique);
}
}

void Renumeroteur::appliquer(const PlanRenumerotation& plan, bool cours, std::function<void(bool)> apres)
{
    // Each failure path goes through here: the wait state is reset, the reason is shown and
    // apres(false) is called once.
    const auto refus = [&](const QString& raison = QString()) {
        m_sablier.reset();
        fichierIndisponible(this, raison);
        apres(false);
    };
    BaseTexte* base = nullptr;
    const QString natifBase = BaseTexte::natif(m_data1->nomBase());
    // A base file that exists but cannot be used stops the run; when there is no base file, base
    // stays null and no row changes.
    if (!natifBase.isEmpty() && QFileInfo::exists(natifBase)) {
        if (!m_data1->baseUtilisable())
            return refus();
        base = &m_data1->base();
    }
    RenumerotationVues::Cours c;
    if (cours)
        c = {FichierSQD, Chemin, plan.entrees};
    m_execution = std::make_unique<ExecutionRenumerotation>(plan, m_file1->chemin(), Ata, base, c);
    if (!m_execution->preparer()) {
        // The bilan is read before m_execution is reset, since it belongs to that object.
        const RenumerotationVues::Bilan bilan = m_execution->bilan();
        m_execution.reset();
        if (!bilan.dossierOccupe)
            return refus(bilan.erreur);
        // Another renumbering holds the folder: the author is told so.
        m_sablier.reset();
        Dialogues::courant().message(this, bilan.erreur + QStringLiteral(" : attendez qu'elle soit terminée."),
                                     QStringLiteral("Opération non effectuée"), Dialogues::Icone::Exclamation);
        return apres(false);
    }
    // These three are held until finExecution moves them out; the busy state disables the controls
    // listed in occupationChangee.
    m_apres = std::move(apres);
    m_occupation = tache();
    m_progression->setRange(0, m_execution->etapes());
    m_progression->setValue(0);
    // Step i of the run is step i of the execution; the number of steps was fixed by preparer.
    m_tache->demarrerParEtapes(m_execution->etapes(), [this](int i) { return m_execution->etape(i); });
}

void Renumeroteur::finExecution(bool annulee)
{
    // The run's members are moved into locals first, so a callback that starts another run finds
    // them empty.
    const std::unique_ptr<ExecutionRenumerotation> execution = std::move(m_execution);
    const std::function<void(bool)> apres = std::move(m_apres);
    const FenetreOccupee::Tache occupation = std::move(m_occupation);
    m_sablier.reset();
    // A run that had already finished is kept even if a stop came in, and its renames are
    // announced for the views folder.
    if (execution->terminee()) {
        Q_EMIT vuesRenommees(m_file1->chemin(), execution->renommages());
        if (annulee)
            Dialogues::courant().message(this, QStringLiteral("La réorganisation était terminée : elle est conservée."),
                                         QString(), Dialogues::Icone::Information);
        apres(true);
    } else if (annulee) {
        QString erreur;
        // annuler reports whether the undo went all the way through; if not, erreur says why, and
        // the journal finishes the work at the next opening.
        const bool defaite = execution->annuler(&erreur);
        if (defaite && !execution->laisses().isEmpty())
            Dialogues::courant().message(this, QStringLiteral("Réorganisation arrêtée. ") + execution->laisses(),
                                         QString(), Dialogues::Icone::Exclamation);
        else if (defaite)
            Dialogues::courant().message(this,
                                         QStringLiteral("Réorganisation arrêtée : les vues, le déroulé et les textes "
                                                        "sont restés comme avant."),
                                         QString(), Dialogues::Icone::Information);
        else
            Dialogues::courant().message(
                this,
                QStringLiteral("Réorganisation arrêtée, mais son annulation n'a pas pu aller au bout (%1) : elle sera "
                               "reprise à la prochaine ouverture.")
                    .arg(erreur),
                QString(), Dialogues::Icone::Critique);
        apres(false);
    } else {
        // A step failed during the run; the execution's own undo has already run, and laisses
        // names anything it could not put back.
        fichierIndisponible(this);
        // The failed step's undo: what it could not put back, and why.
        if (!execution->laisses().isEmpty())
            Dialogues::courant().message(
                this, QStringLiteral("La réorganisation n'a pas pu aller au bout. ") + execution->laisses(),
                QStringLiteral("Opération non effectuée"), Dialogues::Icone::Exclamation);
        apres(false);
    }
    // Last: a close asked for during the run happens now, with `occupation`.
}

void Renumeroteur::renumerote(PlanRenumerotation::Sens sens)
{
    // Nothing starts during a run or in Fichiers mode.
    if (occupe() || m_mode == Mode::Fichiers)
        return;
    // Held until appliquer refuses or finExecution resets it.
    m_sablier = std::make_unique<Sablier>();
    const int pas = m_hscroll1->value();
    if (m_mode == Mode::Vues) {
        const PlanRenumerotation plan = PlanRenumerotation::vues(
            fichiersDuDossier(), m_text1->text().toUpper(), textes(m_list1), selection(m_list1), pas, sens, question());
        appliquer(plan, false, [this](bool fait) {
            // File1 is refreshed whether the run worked or not; List1 is rebuilt only after a run
            // that worked.
            m_file1->rafraichir();
            if (fait)
                BuildViewList();
            m_label5->setText(fait ? QStringLiteral("Ok") : QString());
        });
    } else {
        const PlanRenumerotation plan = PlanRenumerotation::deroule(fichiersDuDossier(), textes(m_list2),
                                                                    selection(m_list2), pas, sens, question());
        // The plan is copied into the callback, because its steps are needed after this function
        // has returned.
        appliquer(plan, true, [this, plan](bool fait) {
            if (fait)
                for (const PlanRenumerotation::Etape& e : plan.etapes)
                    if (QListWidgetItem* item = m_list2->item(int(e.index))) {
                        item->setText(e.nouveauNom);
                        item->setSelected(false);
                    }
            m_file1->rafraichir();
            m_file2->rafraichir();
            m_label5->setText(fait ? QStringLiteral("Ok") : QString());
        });
    }
}

void Renumeroteur::renommeManuel()
{
    const int index = m_list2->currentRow();
    // Needs a current entry and both names.
    if (occupe() || index < 0 || m_text4->text().isEmpty() || m_text5->text().isEmpty())
        return;
    m_sablier = std::make_unique<Sablier>();
    const PlanRenumerotation plan = PlanRenumerotation::manuel(fichiersDuDossier(), textes(m_list2), index,
                                                               m_text5->text(), question());
    const QString nouveau = m_text5->text();
    // A plan with no step (nothing to rename) leaves the entry's text as it was, even when the run
    // reports success.
    appliquer(plan, true, [this, index, nouveau, renomme = !plan.etapes.isEmpty()](bool fait) {
        if (fait) {
            if (QListWidgetItem* item = m_list2->item(index); item && renomme)
                item->setText(nouveau);
            m_text4->clear();
        }
        m_file1->rafraichir();
        m_file2->rafraichir();
        m_label5->setText(fait ? QStringLiteral("Ok") : QString());
    });
}

void Renumeroteur::occupationChangee(bool occupee)
{
    // Only the controls that can change the folders, the mode or the lists are disabled; File1,
    // List1, List2 and Retour stay usable during a run.
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_drive1, m_dir1, m_dir2, m_file2, m_option1[0], m_option1[1], m_option1[2],
                                         m_text1, m_command1, m_plus, m_moins, m_command5, m_command6, m_command4})
        w->setEnabled(!occupee);
}

void Renumeroteur::supprimeEntree()
{
    const int i = m_list2->currentRow();
    // takeItem hands the item back to the caller, so it is deleted here.
    if (i >= 0)
        delete m_list2->takeItem(i);
}

void Renumeroteur::basculeManuel()
{
    m_frame4->setVisible(!m_frame4->isVisible());
    // Opening the box fills the old name from the current entry.
    if (m_frame4->isVisible() && m_list2->currentItem())
        m_text4->setText(m_list2->currentItem()->text());
}

bool Renumeroteur::FileExiste(const QString& Fic)
{
    const QFileInfo f(versNatif(Fic));
    // An empty name, a missing file or a hidden one gives false.
    return !Fic.isEmpty() && f.exists() && !f.isHidden();
}

void Renumeroteur::partir()
{
    // The data is closed before the main window shows again.
    m_data1->fermer();
    if (m_principale)
        m_principale->show();
}
