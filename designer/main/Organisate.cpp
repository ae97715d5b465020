/*
 * The designer's main window builds its controls and wires them to the sequence editor
 * (EditeurDeroule), the active text base (BaseActive), the view-text editor (TexteVue over
 * EditeurTexte) and the picture shown (VueAffichee). demarrer sets things up in order: single
 * instance, settings, base, layout, course-file folder, base display, text editor, then a
 * command-line course. A click in file1 opens a course through ouvreCours and LitDeroule. A click
 * in list1 selects an entry, and afficheLigne shows its picture and, with the editor visible, its
 * text. quitteTexte guards every move away from the text being edited. Exit goes through quitte or
 * closeEvent, where m_termine marks a close already agreed.
 */
#include "Organisate.h"
#include "ApplicationConcepteur.h"
#include "BarreTexte.h"
#include "BoutonsSauvegarde.h"
#include "ControlesOrganisate.h"
#include "DispositionEditeur.h"
#include "EditeurTexte.h"
#include "EnregistrementCours.h"
#include "Pendule.h"
#include "TexteVue.h"
#include "TexteBrut.h"
#include "BD.h"
#include "BullesAide.h"
#include "ClicLigne.h"
#include "CollePressePapier.h"
#include "CadreNotes.h"
#include "CadreProgramme.h"
#include "CadreVersions.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CoursLigneCommande.h"
#include "DemarrageConcepteur.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "EditeurDeroule.h"
#include "EntreeDeroule.h"
#include "FichiersVuesDisque.h"
#include "GrandeImage.h"
#include "HoteTestOrganisate.h"
#include "CadreAPropos.h"
#include "SupprimeDeroule.h"
#include "InstanceUnique.h"
#include "LanceOutil.h"
#include "ListeFichiers.h"
#include "LocaleSysteme.h"
#include "QuestionsNouveauCours.h"
#include "ReglagesRegistre.h"
#include "RaccourciImmediat.h"
#include "RenommageVue.h"
#include "RepriseDemarrage.h"
#include "ResetRegistre.h"
#include "RetourOutil.h"
#include "Sablier.h"
#include "SiMontre.h"
#include "TravailNonEnregistre.h"
#include "Twips.h"
#include "VoletFichiers.h"
#include "VueAffichee.h"
#include "LitAppNom.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

// The application name under which every setting of this window is read and written.
const QString Organisate::Application = ApplicationConcepteur::nom();

using namespace ControlesOrganisate;

namespace {
const QString sectionChemin = QStringLiteral("Chemin");
// Magenta in file1 marks a course opened from the command line; the first click on a file turns it
// back to black.
const QColor magenta = QColor(0xFF, 0x00, 0xFF); // &HFF00FF
const QString titreBase = QStringLiteral("Base de donnée texte");

QString lit(const QString& section, const QString& cle, const QString& defaut = QString())
{
    return ReglagesRegistre::courant().LitReglage(Organisate::Application, section, cle, defaut);
}
void ecrit(const QString& section, const QString& cle, const QString& valeur)
{
    ReglagesRegistre::courant().EcritReglage(Organisate::Application, section, cle, valeur);
}

QString dateFichier(const QString& cheminWindows)
{
    const QFileInfo info(versNatif(cheminWindows));
    // The file's modification date as "dd mmm yy" in the system locale, or an empty string when
    // the file does not exist.
    return info.exists() ? LocaleSysteme::dateMotif(info.lastModified().date(), QStringLiteral("dd mmm yy")) : QString();
}
}

Organisate::Organisate(QWidget* parent)
    : QMainWindow(parent)
    , m_editeur(new EditeurDeroule(this))
    , m_base(new BaseActive(Application, this))
{
    setObjectName(QStringLiteral("Organisate"));
    setWindowTitle(QStringLiteral("Duzovodoridu"));
    construire();
    TexteBrut::etiquettes(this);
    connect(m_editeur, &EditeurDeroule::deroulementChange, this, &Organisate::montreListe);
}

Organisate::~Organisate() = default;

bool Organisate::TestEnRoute() const
{
    return HoteTestOrganisate::enRoute(this);
}

void Organisate::construire()
{
    // 15270 × 11145 twips converted to pixels; the window is fixed in size and cannot be
    // maximised.
    const QSize taille = Twips::versPixels(QSize(15270, 11145));
    setFixedSize(taille);
    setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint) & ~Qt::WindowMaximizeButtonHint);

    auto* centre = new QWidget(this);
    setCentralWidget(centre);
    // The lists and buttons fill the top of the window; the picture, the
    // view-text editor and the frames below are placed in twips, as the
    // layouts move them (DispositionEditeur).
    auto* principal = new QVBoxLayout(centre);
    principal->setContentsMargins(6, 4, 6, 0);
    principal->setSpacing(2);
    auto* dessus = new QWidget;
    dessus->setFixedHeight(Twips::versPixels(5250 - 330));
    auto* haut = new QHBoxLayout(dessus);
    haut->setContentsMargins(0, 0, 0, 0);
    principal->addWidget(dessus);

    // The course-file lists, the available views, the insertion and the
    // course list; the program's buttons beside them.
    m_cours.construire(haut, this, [this] {
        // The line context is built at each call, so it carries the current line text, sequence
        // folder, file1 folder and program path.
        return ContexteLigne{m_cours.text1->text(), m_editeur->chemin(), m_cours.file1->chemin(), m_cheminProg};
    });
    haut->addLayout(m_boutons.construire(this, centre), 3);

    // The views folder, the picture and the frames beside it.
    m_zone.construire(principal, centre);
    m_zone.label7->installEventFilter(this);

    // The view-text editor, its toolbar, its two save buttons and the clock.
    m_textA = new QTextEdit(centre);
    m_textA->setObjectName(QStringLiteral("TextA"));
    // The editor and its toolbar start hidden; basculeTexte shows them, and demarrer calls it when
    // the TextVisible setting is "Oui".
    m_textA->hide();
    m_frame3 = new BarreTexte(centre);
    m_frame3->hide();
    const BoutonsSauvegarde::Paire sauvegardes = BoutonsSauvegarde::creer(centre);
    m_command18 = sauvegardes.miseAJour;
    m_command19 = sauvegardes.ajout;
    auto* pendule = new Pendule(centre);
    pendule->move(Twips::versPixels(QPoint(12225, 7170)));
    m_texte = new EditeurTexte(m_textA, m_frame3, this);
    // The stored text's length for EditeurTexte: none when the record has no Texte field or it is
    // null, otherwise its length in characters.
    m_texte->setLongueurStockee([this]() -> std::optional<qsizetype> {
        const std::optional<QVariant> texte = Data1().champ(QStringLiteral("Texte"));
        if (!texte || texte->isNull())
            return std::nullopt;
        return texte->toString().size();
    });
    const QList<QWidget*> colonnes{m_cours.colonneVues, m_cours.colonneInser};
    m_disposition = new DispositionEditeur({this, m_textA, m_frame3, m_command18, m_command19, m_cours.frame1,
                                            m_zone.fvue, m_zone.vue, m_zone.picture1, pendule, m_cours.list1, colonnes},
                                           this);
    m_vueTexte = new TexteVue(*m_base, *m_texte, this, m_cours.list1, this);
    m_vue = new VueAffichee(m_zone.vue, m_zone.iweb, this);

    // Frames of the server notes and of the versions, hidden until used.
    m_fraNote = new CadreNotes([this] { return m_boutons.command17->text(); }, centre);
    m_fraNote->setGeometry(Twips::versPixels(0, 5250, 8500, 5600));
    // The versions frame asks whether the sequence has unsaved changes, and can close the base and
    // end the program.
    m_frame5 = new CadreVersions([this] { return m_editeur->modif(); },
                                 [this] {
                                     FermeBase();
                                     terminer();
                                 },
                                 centre);
    m_frame5->setGeometry(Twips::versPixels(1575, 5400, 6600, 3600));

    // These buttons start disabled. ouvreCours enables the last four, opening a course enables
    // btTest, and afficheLigne enables prog.
    for (QPushButton* b : {m_boutons.enr, m_cours.deblok, m_boutons.prog, m_boutons.btTest, m_boutons.command16,
                           m_boutons.command13, m_boutons.cLivreDuMaitre, m_boutons.bCapture})
        b->setEnabled(false);
    // The lists give way to the picture and the editor below them.
    for (QWidget* liste :
         std::initializer_list<QWidget*>{m_cours.volet1->dossiers(), m_cours.file1, m_cours.file2, m_cours.list1})
        liste->setMinimumHeight(Twips::versPixels(600));

    // While a course is being edited, the lists stay on its folder.
    m_cours.volet1->setBloque([this] { return m_editeur->modif(); });
    // Another folder in the file pane disables the test until a course is opened again.
    connect(m_cours.volet1, &VoletFichiers::dossierChange, this, [this] { m_boutons.btTest->setEnabled(false); });
    // A course file opens by a click, or by Enter (a double click is a click).
    connect(m_cours.file1, &QListWidget::itemClicked, this, &Organisate::cliqueFichier);
    m_cours.file1->installEventFilter(this);
    // Clicks in file2 are ignored while list1 is being refilled, on no row, or while file2 is
    // hidden.
    connect(new ClicLigne(m_cours.file2), &ClicLigne::clic, this, [this](int ligne) {
        if (!m_remplissage && ligne >= 0 && m_cours.file2->isVisible())
            choisitVue();
    });
    m_clicListe = new ClicLigne(m_cours.list1);
    connect(m_clicListe, &ClicLigne::clic, this, &Organisate::List1_Click);
    // Whatever is typed in text2 is mirrored into the preview label prev[1], and the focus goes
    // back to text2.
    connect(m_cours.text2, &QLineEdit::textChanged, this, [this](const QString& texte) {
        m_cours.prev[1]->setText(texte);
        m_cours.text2->setFocus();
    });
    m_cours.text2->installEventFilter(this);
    m_cours.file2->installEventFilter(this);
    m_cours.list1->installEventFilter(this);
    connect(m_cours.inser, &QPushButton::clicked, this, SiMontre::garde(m_cours.inser, [this] { insere(); }));
    new RaccourciImmediat(m_cours.inser);
    connect(m_cours.supp, &QPushButton::clicked, this, &Organisate::retire);
    connect(m_cours.renom, &QPushButton::clicked, this, &Organisate::renomme);
    connect(m_cours.renImage, &QPushButton::clicked, this,
            [this] { FichiersVuesDisque::renommer(this, m_editeur->chemin(), m_cours.file2, m_cours.text4); });
    connect(m_cours.supressionImage, &QPushButton::clicked, this,
            [this] { FichiersVuesDisque::supprimer(this, m_cours.file2); });
    m_enregistrement = new EnregistrementCours({this, &m_zone, &m_cours, m_boutons.enr}, *m_editeur, this);
    connect(m_boutons.command2, &QPushButton::clicked, this, &Organisate::rafraichitListes);
    connect(m_boutons.check1, &QCheckBox::clicked, this, &Organisate::basculeBulles);
    connect(m_boutons.q, &QPushButton::clicked, this, &Organisate::quitte);
    connect(m_boutons.cTexte, &QPushButton::clicked, this, &Organisate::basculeTexte);
    connect(m_cours.cre, &QPushButton::clicked, this, SiMontre::garde(m_cours.cre, [this] { nouveauCours(); }));
    connect(m_boutons.prog, &QPushButton::clicked, this, &Organisate::LanceVuzaz);
    connect(m_zone.programme, &CadreProgramme::programmeChoisi, this, &Organisate::choisitProgramme);
    connect(m_boutons.command5, &QPushButton::clicked, this, &Organisate::ouvreDossierProgramme);
    connect(m_boutons.command21, &QPushButton::clicked, this, &Organisate::EnvoieBase);
    connect(m_boutons.command24, &QPushButton::clicked, this, &Organisate::AfficheImageServeur);
    connect(m_boutons.btTest, &QPushButton::clicked, this, [this] { HoteTestOrganisate::tester(this); });
    connect(m_boutons.command17, &QPushButton::clicked, this, &Organisate::ChoisitBase);
    connect(m_command18, &QPushButton::clicked, this, &Organisate::MetAJourTexte);
    connect(m_command19, &QPushButton::clicked, this, &Organisate::AjouteTexte);
    connect(m_boutons.command20, &QPushButton::clicked, this, &Organisate::ouvreBD);
    connect(m_base, &BaseActive::sauvegardeChangee, this, &Organisate::montreSauvegarde);
    // A save asked from inside the editor saves the text of the line selected in the sequence.
    connect(m_texte, &EditeurTexte::sauvegardeDemandee, this,
            [this] { m_vueTexte->sauve(m_editeur->ligneSelectionnee()); });
    connect(m_vueTexte, &TexteVue::baseChangee, this, &Organisate::AfficheMAJ);
    connect(m_texte, &EditeurTexte::nettoyageDemande, this, &Organisate::nettoieBase);
    connect(m_disposition, &DispositionEditeur::rechargeImage, this, &Organisate::rechargeImage);
    connect(m_boutons.bCapture, &QPushButton::clicked, this,
            [this] { LanceOutil(m_boutons.bCapture->objectName(), this); });
    for (QPushButton* b : {m_zone.command8, m_zone.command9})
        connect(b, &QPushButton::clicked, this, [this, b] { AfficheGrandeImage(m_cheminImage, b); });
    // The about frame is laid over the view, and the about button toggles it.
    connect(m_boutons.ap, &QPushButton::clicked, new CadreAPropos(m_zone.vue, centre), &CadreAPropos::bascule);
    connect(m_cours.command1, &QPushButton::clicked, this, SiMontre::garde(m_cours.command1, [this] {
                SupprimeDeroule(*m_cours.file1, m_editeur->fichierSQD(), this);
            }));
    connect(m_boutons.command4, &QPushButton::clicked, this, [this] { LanceOutil(QStringLiteral("Command4"), this); });
    connect(m_boutons.comNotes, &QPushButton::clicked, this, [this] { m_fraNote->AfficheNotes(); });
    m_retourOutil = new RetourOutil(this);
    connect(m_retourOutil, &RetourOutil::retour, this, &Organisate::relitApresOutil);
    // When the registry reset is accepted, the base is closed and the program ends without the
    // closeEvent questions.
    connect(m_boutons.command3, &QPushButton::clicked, this, [this] {
        if (ResetRegistre::demander(this, m_editeur->modif())) {
            FermeBase();
            terminer();
        }
    });
}

// ---- Start-up -------------------------------------------------------------

bool Organisate::demarrer(const QString& ligneCommande)
{
    // Without the single instance, demarrer returns false before anything is read or shown.
    m_instance = DemarrageConcepteur::instance(this, Application);
    if (!m_instance)
        return false;
    DemarrageConcepteur::verifieAffichage(this);
    // The note frame moves to x = 0 and the versions frame to 1575 twips; both keep their y.
    m_fraNote->move(0, m_fraNote->y());
    m_frame5->move(Twips::versPixels(1575), m_frame5->y());
    {
        // labChem is filled with the button colour instead of the window colour.
        QPalette p = m_zone.labChem->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        m_zone.labChem->setPalette(p);
        m_zone.labChem->setAutoFillBackground(true);
    }
    // The base path is read first because RepriseDemarrage and OuvreBase both work on m_db.
    m_db = lit(sectionChemin, QStringLiteral("BD"));
    RepriseDemarrage::executer(this, m_db);
    OuvreBase();
    sAppNom() = lit(sectionChemin, QStringLiteral("AppNom"));
    m_cheminProg = lit(sectionChemin, QStringLiteral("CheminVuzaz"));
    m_disposition->initialise();
    BullesAide::ranger(this);
    m_cours.file1->setMotif(QStringLiteral("*.SQD"));
    const QString dossier = DemarrageConcepteur::dossierListes(lit(sectionChemin, QStringLiteral("CheminOrg")),
                                                               ligneCommande);
    if (!m_cours.volet1->ouvrir(dossier) && m_cours.volet1->dossier().isEmpty())
        m_cours.volet1->ouvrir(QStringLiteral("C:\\"));
    AfficheBase();
    // The default "Oui" means that a missing setting shows the editor at start.
    if (lit(sectionChemin, QStringLiteral("TextVisible"), QStringLiteral("Oui")) == QStringLiteral("Oui"))
        basculeTexte();
    // The command-line course is opened only after the base is displayed and the editor shown or
    // not.
    if (!ligneCommande.trimmed().isEmpty())
        OuvreLigneCommande(ligneCommande);
    m_frame3->InitCouleurs();
    // Tooltips default to on, and any non-zero number counts as on. setChecked emits no clicked,
    // so basculeBulles is called by hand.
    const bool bulles = lit(QStringLiteral("DATA"), QStringLiteral("infobulle"), QStringLiteral("1")).trimmed().toInt() != 0;
    if (bulles && !m_boutons.check1->isChecked()) {
        m_boutons.check1->setChecked(true);
        basculeBulles();
    }
    show();
    m_frame5->VerifieVersions(sAppNom());
    return true;
}

void Organisate::OuvreLigneCommande(const QString& ligne)
{
    // The test button is enabled before the path is checked, so it stays enabled even when the
    // file is refused.
    m_boutons.btTest->setEnabled(true);
    bool horsLecteurs = false;
    const QString fichier = CoursLigneCommande({ligne}, &horsLecteurs);
    if (horsLecteurs) {
        Dialogues::courant().message(
            this, QStringLiteral("Le fichier « %1 » n'est sur aucun lecteur connu de ce poste.").arg(ligne.trimmed()),
            QStringLiteral("Impossible"), Dialogues::Icone::Information);
        return;
    }
    // The full path serves both as the file to open and as the name shown in label11.
    ouvreCours(fichier, fichier);
    m_cours.file1->setCouleurTexte(magenta);
}

void Organisate::ouvreCours(const QString& fichier, const QString& nom)
{
    m_cours.label11->setTexte(nom);
    m_cours.label10->setText(dateFichier(fichier));
    // The course is set first, then LitDeroule reads it, EffaceVue clears the view and shows the
    // new count, and the four course buttons are enabled.
    m_editeur->setFichierSQD(fichier);
    LitDeroule();
    EffaceVue();
    for (QPushButton* b : {m_boutons.command16, m_boutons.command13, m_boutons.cLivreDuMaitre, m_boutons.bCapture})
        b->setEnabled(true);
}

// ---- Course file ----------------------------------------------------------

void Organisate::LitDeroule()
{
    // A read with too many entries shows its error as critical. Otherwise a flaw in the file, or a
    // views folder that cannot be pointed to, gives the informational message.
    const Deroule::Lecture lecture = m_editeur->ouvrir(m_editeur->fichierSQD());
    m_vueTexte->vider();
    m_enregistrement->afficheChemin(m_editeur->chemin());
    const bool vues = m_enregistrement->pointeVues(m_editeur->chemin());
    if (lecture.entreesEnTrop)
        Dialogues::courant().message(this, lecture.erreur, QStringLiteral("Impossible"), Dialogues::Icone::Critique);
    else if (lecture.defaut || !vues)
        Dialogues::courant().message(this,
                                     QStringLiteral("Il y a un défaut dans le fichier .SQD... (Je pense que le chemin des "
                                                    "vues est incorrect! ou qu'elles ne sont pas installées sur ce PC.)"),
                                     QStringLiteral("Impossible"), Dialogues::Icone::Information);
}

// ---- Course-file lists ----------------------------------------------------

void Organisate::cliqueFichier()
{
    const QString nom = m_cours.file1->fichier();
    if (nom.isEmpty())
        return;
    // The folder is saved as CheminOrg before anything else; demarrer reads it back at the next
    // start.
    ecrit(sectionChemin, QStringLiteral("CheminOrg"), m_cours.volet1->dossier());
    if (m_cours.file1->couleurTexte() == magenta)
        m_cours.file1->setCouleurTexte(Qt::black);
    m_boutons.btTest->setEnabled(true);
    // Unsaved sequence changes, or a view text that refuses to be left, keep the open course and
    // put file1's selection back on it.
    if (m_editeur->modif() || !quitteTexte())
        return m_cours.file1->choisirFichier(m_editeur->fichierSQD()); // back on the course still open
    // The program button stays disabled until a line is shown again (afficheLigne).
    m_boutons.prog->setEnabled(false);
    ouvreCours(CheminWindows::joindre(m_cours.file1->chemin(), nom), nom);
}

// ---- Available views and the course list ----------------------------------

void Organisate::montreListe()
{
    // m_remplissage stays true while the list is refilled, so List1_Click and the file2 clicks
    // ignore the signals it causes.
    m_remplissage = true;
    const QStringList& entrees = m_editeur->entrees();
    // The list is rebuilt only when its count or any line differs from the entries; the same lines
    // in the same order keep their items.
    bool pareil = m_cours.list1->count() == entrees.size();
    for (int i = 0; pareil && i < entrees.size(); ++i)
        pareil = m_cours.list1->item(i)->text() == entrees[i];
    if (!pareil) {
        m_cours.list1->clear();
        m_cours.list1->addItems(entrees);
    }
    // The editor's selection may be −1, which leaves no current row.
    m_cours.list1->setCurrentRow(m_editeur->selection());
    m_remplissage = false;
}

QImage Organisate::imageVue() const
{
    return m_vue->image();
}

void Organisate::EffaceVue()
{
    for (QLabel* p : m_cours.prev)
        p->clear();
    m_cours.text1->clear();
    m_zone.montrePhoto(false, true);
    m_cours.text2->clear();
    m_cours.text4->clear();
    m_vue->effacer();
    m_cours.montrePosition(m_editeur->selection(), int(m_editeur->entrees().size()));
}

void Organisate::choisitVue()
{
    // When the text editor refuses to be left, file2's selection is cleared and nothing is shown.
    if (!quitteTexte()) {
        m_cours.file2->setCurrentRow(-1);
        return;
    }
    // The hourglass is held for the rest of the method.
    const Sablier sablier;
    m_vue->effacer();
    m_zone.iweb->hide();
    // cTexte goes under the picture here and is raised again by afficheLigne.
    m_boutons.cTexte->lower();
    const QString nom = m_cours.file2->fichier();
    m_cours.text2->setText(nom);
    m_cours.text4->setText(RenommageVue::nomPropose(nom));
    m_zone.montrePhoto(EntreeDeroule::estPhoto(nom), false);
    // The picture is taken from the folder file2 lists, not from the sequence's folder.
    m_cheminImage = CheminWindows::joindre(m_cours.file2->chemin(), nom);
    m_vue->montrer(m_cheminImage);
    // The editor no longer shows the selected entry's text: no save.
    if (texteVisible())
        m_vueTexte->vider();
}

void Organisate::List1_Click(int ligne)
{
    // Clicks caused by montreListe refilling the list are ignored.
    if (m_remplissage)
        return;
    if (ligne != m_editeur->selection() && !quitteTexte())
        return m_clicListe->revenir(m_editeur->selection()); // the highlight back on the line being edited
    // The line being edited clicked again: the text typed in it stays.
    afficheLigne(m_editeur->selectionner(ligne) || !m_vueTexte->enCours(m_editeur->ligneSelectionnee()));
}

void Organisate::afficheLigne(bool texte)
{
    const Sablier sablier;
    m_vue->effacer();
    m_zone.iweb->hide();
    m_boutons.prog->setEnabled(true);
    const QString ligne = m_editeur->ligneSelectionnee();
    m_cours.text1->setText(ligne);
    BullesAide::poser(m_cours.text1, TexteBrut::bulle(ligne), bullesRangees());
    m_cours.prev[0]->setText(ligne);
    m_cours.prev[2]->setText(m_editeur->ligneSuivante());
    m_zone.montrePhoto(EntreeDeroule::estPhoto(ligne), true);
    // The picture path is the sequence's folder joined with the line. An empty line shows nothing
    // after the clear.
    m_cheminImage = CheminWindows::joindre(m_editeur->chemin(), ligne);
    if (!ligne.isEmpty())
        m_vue->montrer(m_cheminImage);
    m_cours.montrePosition(m_editeur->selection(), int(m_editeur->entrees().size()));
    m_cours.list1->setFocus();
    // The text is loaded only when asked for and when the editor is visible.
    if (texte && texteVisible())
        ChargeTexte();
    m_boutons.cTexte->raise();
}

// ---- Building the sequence ------------------------------------------------

void Organisate::insere()
{
    // inserer returns true when the entry limit stops the insert; the line is shown and the box
    // emptied either way before the message.
    const bool trop = m_editeur->inserer(m_cours.text2->text());
    afficheLigne();
    m_cours.text2->clear();
    if (trop)
        Dialogues::courant().message(this, QStringLiteral("Le nombre de vues est limité à 600."),
                                     QStringLiteral("Ce Vuzaz doit être découpé"), Dialogues::Icone::Information);
}

void Organisate::retire()
{
    m_editeur->retirer();
    m_cours.montrePosition(m_editeur->selection(), int(m_editeur->entrees().size()));
}

void Organisate::renomme()
{
    m_editeur->renommer(m_cours.text1->text());
    // The line is shown again only if one is still selected after the rename.
    if (m_editeur->selection() >= 0)
        afficheLigne();
}

// ---- Views folder ---------------------------------------------------------

void Organisate::relitApresOutil()
{
    m_cours.file1->rafraichir();
    // A course file that a tool rewrote is read again, unless the author has
    // unsaved changes: those stay, and their save asks before replacing it.
    if (!m_editeur->modif() && m_editeur->fichierChange())
        ouvreCours(m_editeur->fichierSQD(), m_cours.label11->text());
    else
        m_cours.file2->rafraichir();
}

void Organisate::rafraichitListes()
{
    montreListe();
    m_cours.file1->rafraichir();
    m_cours.file2->rafraichir();
    EffaceVue();
    // The picture and the line box follow the line the list and the editor stay on.
    if (m_editeur->selection() >= 0)
        afficheLigne(false);
}

// ---- The text database and the view's text -------------------------------

void Organisate::OuvreBase()
{
    m_base->ouvrir(m_db);
}

void Organisate::FermeBase()
{
    m_base->fermer();
}

void Organisate::AfficheBase()
{
    m_boutons.labMAJ->clear();
    const BaseActive::Indicateur indicateur = m_base->indicateur();
    // The stamp is shown whenever the base gives one, even when the base cannot be used.
    if (indicateur.tampon)
        m_boutons.labMAJ->setText(*indicateur.tampon);
    // With a base that cannot be used, the drive icon is cleared and the text editor cannot be
    // toggled. The error is shown unless BaseActive says it needs no message.
    if (!indicateur.utilisable) {
        m_boutons.command17->setIcon(QIcon());
        m_boutons.cTexte->setEnabled(false);
        if (!BaseActive::sansMessage(indicateur.erreur))
            Dialogues::courant().message(this, indicateur.erreur.message, titreBase, Dialogues::Icone::Exclamation);
        return;
    }
    m_boutons.cTexte->setEnabled(true);
    const QLabel* image = nullptr;
    // The drive type picks the icon: removable image4, fixed image3, network image2. Any other
    // type leaves command17's icon as it was.
    switch (indicateur.lecteur) {
    case TypeLecteur::Type::Amovible: image = m_boutons.image4; break;
    case TypeLecteur::Type::Fixe: image = m_boutons.image3; break;
    case TypeLecteur::Type::Reseau: image = m_boutons.image2; break;
    default: break;
    }
    if (image)
        m_boutons.command17->setIcon(QIcon(image->pixmap()));
    m_boutons.command17->setText(indicateur.code);
    // Called after the caption is set, because protegee is asked about command17's text.
    MarqueBaseProtegee();
    if (m_base->avertir(indicateur.code))
        Dialogues::courant().message(
            this,
            QStringLiteral("La base de donnée de travail n'est pas celle que vous avez protégée dans le module ''Base de "
                           "donnée''... Veuillez vous assurer que vous désirez vous servir de la base '' TEXT")
                + indicateur.code + QStringLiteral(".mdb '' pour éviter tout risque d'erreur !!!!"),
            QString(), Dialogues::Icone::Exclamation);
}

void Organisate::MarqueBaseProtegee()
{
    QFont police = m_boutons.command17->font();
    police.setBold(m_base->protegee(m_boutons.command17->text()));
    m_boutons.command17->setFont(police);
}

void Organisate::ChoisitBase()
{
    const QString choisi = Dialogues::courant().ouvrirFichier(this, QStringLiteral("Choisir la base de donnée texte"),
                                                              m_base->dossierInitial(),
                                                              QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    if (choisi.isEmpty())
        return;
    // A non-empty error refuses the choice and leaves m_db and the display as they were.
    if (const ErreurBase erreur = m_base->choisir(choisi)) {
        Dialogues::courant().message(this, erreur.message, titreBase, Dialogues::Icone::Exclamation);
        return;
    }
    // m_db follows the chosen base.
    m_db = m_base->db();
    AfficheBase();
    // Choosing a base shows the text editor if it was hidden.
    if (!texteVisible())
        basculeTexte();
}

void Organisate::AfficheMAJ()
{
    m_boutons.labMAJ->clear();
    if (const auto tampon = m_base->AfficheMAJ())
        m_boutons.labMAJ->setText(*tampon);
}

bool Organisate::texteVisible() const
{
    return !m_textA->isHidden();
}

bool Organisate::quitteTexte()
{
    // A hidden editor has nothing to leave; otherwise TexteVue decides, and may ask.
    return !texteVisible() || m_vueTexte->quitte();
}

void Organisate::basculeTexte()
{
    if (!quitteTexte())
        return;
    m_textA->setVisible(!texteVisible());
    if (!texteVisible()) {
        // Hiding the editor drops any pending save mode and hides the toolbar; montreSauvegarde
        // then hides both save buttons.
        m_base->setSauvegarde(BaseActive::Sauvegarde::Aucune);
        m_frame3->hide();
    }
    // When a line is selected it is shown again, which loads its text when the editor has just
    // been shown.
    if (m_editeur->selection() >= 0) {
        m_cours.list1->setFocus();
        afficheLigne();
    }
}

void Organisate::montreSauvegarde(BaseActive::Sauvegarde sauvegarde)
{
    // At most one save button is visible: MiseAJour shows command18, Ajout shows command19, and
    // Aucune hides both.
    m_command18->setVisible(sauvegarde == BaseActive::Sauvegarde::MiseAJour);
    m_command19->setVisible(sauvegarde == BaseActive::Sauvegarde::Ajout);
}

void Organisate::nettoieBase()
{
    // With the editor hidden no pass starts; only the focus moves.
    if (!texteVisible()) {
        m_textA->setFocus();
        return;
    }
    // The pass gets the current entry list. At its end the selected line is shown again so the
    // editor holds the rewritten text.
    m_vueTexte->nettoie(m_editeur->chemin(), m_editeur->fichierSQD(), m_editeur->entrees(), [this] {
        if (m_editeur->selection() >= 0)
            afficheLigne();
        m_textA->setFocus();
    });
}

void Organisate::rechargeImage()
{
    m_vue->montrer(m_cheminImage);
    m_cours.file2->rafraichir();
}

void Organisate::ChargeTexte()
{
    m_frame3->setVisible(texteVisible());
    m_vueTexte->charger(m_editeur->chemin(), m_editeur->fichierSQD(), m_editeur->ligneSelectionnee());
}

void Organisate::MetAJourTexte()
{
    m_vueTexte->metAJour(m_editeur->ligneSelectionnee());
}

void Organisate::AjouteTexte()
{
    m_vueTexte->ajoute(m_editeur->ligneSelectionnee());
}

void Organisate::ouvreBD()
{
    // The window shows the hourglass from its loading until it is shown.
    BD fenetre(this, Data1(), [this] { MarqueBaseProtegee(); });
    fenetre.exec();
    // After the modal window closes, signaler starts the same reread as the return of a tool.
    m_retourOutil->signaler();
}

// ---- New course -----------------------------------------------------------

void Organisate::nouveauCours()
{
    // The file pane is refreshed only when the questions return true.
    if (QuestionsNouveauCours::poser(this, m_cours.file1->chemin(), *m_base, [this] { AfficheMAJ(); }))
        m_cours.volet1->rafraichir();
}

// ---- Tooltips and exit ----------------------------------------------------

bool Organisate::bullesRangees() const
{
    // Tooltips are put away when check1 is unchecked.
    return !m_boutons.check1->isChecked();
}

void Organisate::basculeBulles()
{
    if (m_boutons.check1->isChecked())
        BullesAide::rendre(this);
    else
        BullesAide::ranger(this);
}

void Organisate::enregistreBulles()
{
    ecrit(QStringLiteral("DATA"), QStringLiteral("infobulle"),
          m_boutons.check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Organisate::quitte()
{
    enregistreBulles();
    // The TextVisible setting is written before the questions, so it is saved even when the exit
    // is refused.
    ecrit(sectionChemin, QStringLiteral("TextVisible"), m_textA->isVisible() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    // The exit stops when the editor's text refuses to be left or when TravailNonEnregistre
    // refuses to continue.
    if (!quitteTexte() || !TravailNonEnregistre::continuer(this, m_editeur->modif()))
        return;
    FermeBase();
    terminer();
}

void Organisate::terminer()
{
    // Set before close so that closeEvent accepts at once without asking again.
    m_termine = true;
    close();
}

void Organisate::closeEvent(QCloseEvent* evenement)
{
    // A close already agreed: accept, release the single instance, and emit programmeTermine.
    if (m_termine) {
        evenement->accept();
        m_instance.reset();
        Q_EMIT programmeTermine();
        return;
    }
    // The tooltip setting is saved even when the close is refused below.
    enregistreBulles();
    if (!quitteTexte()) {
        evenement->ignore();
        return;
    }
    // When TravailNonEnregistre refuses to continue, sauve is called, a beep sounds and the window
    // stays open.
    if (!TravailNonEnregistre::continuer(this, m_editeur->modif())) {
        m_enregistrement->sauve();
        Dialogues::courant().bip();
        evenement->ignore();
        return;
    }
    FermeBase();
    m_termine = true;
    evenement->accept();
    m_instance.reset();
    Q_EMIT programmeTermine();
}

bool Organisate::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress) {
        // A press in text2 goes to CollePressePapier, and a press in label7 goes to the path
        // click. Both presses are then passed on as usual.
        if (objet == m_cours.text2)
            CollePressePapier(this, m_cours.text2);
        else if (objet == m_zone.label7)
            m_enregistrement->cliqueChemin();
    } else if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        // Insert in file2 inserts only when a line is shown (prev[0] not empty), but the key is
        // consumed either way.
        if (objet == m_cours.file2 && touche == Qt::Key_Insert) {
            if (!m_cours.prev[0]->text().isEmpty())
                insere();
            return true;
        }
        // Return or Enter in file1 opens the file as a click does, and is consumed.
        if (objet == m_cours.file1 && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
            cliqueFichier();
            return true;
        }
        if (objet == m_cours.list1 && touche == Qt::Key_Delete) {
            retire();
            return true;
        }
        // Tab in list1 moves straight into the view-text editor instead of the next control.
        if (objet == m_cours.list1 && touche == Qt::Key_Tab) {
            m_textA->setFocus();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}
