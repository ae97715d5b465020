#include "Organisate.h"
#include "ApplicationConcepteur.h"
#include "BarreTexte.h"
#include "BoutonsSauvegarde.h"
#include "DispositionEditeur.h"
#include "EditeurTexte.h"
#include "Pendule.h"
#include "TexteVue.h"
#include "TexteBrut.h"
#include "BD.h"
#include "BullesAide.h"
#include "ClicLigne.h"
#include "CadreNotes.h"
#include "CadreProgramme.h"
#include "CadreVersions.h"
#include "ChangeAffichage.h"
#include "ChargeurImage.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "CouleurBGR.h"
#include "CoursLigneCommande.h"
#include "DessinLecteur.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "EcrivainRtf.h"
#include "EditeurDeroule.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "EnvoieCorbeille.h"
#include "GrandeImage.h"
#include "HoteTestOrganisate.h"
#include "BoutonAide.h"
#include "CadreAPropos.h"
#include "CadrePlus.h"
#include "SupprimeDeroule.h"
#include "InstanceUnique.h"
#include "LanceOutil.h"
#include "LecteurRtf.h"
#include "ListeFichiers.h"
#include "LocaleSysteme.h"
#include "NouveauCours.h"
#include "OutilsLigne.h"
#include "ReglagesRegistre.h"
#include "RaccourciImmediat.h"
#include "RenommageVue.h"
#include "RepriseDemarrage.h"
#include "ResetRegistre.h"
#include "TesteDeroule.h"
#include "Twips.h"
#include "VoletFichiers.h"
#include "LargeursFixes.h"
#include "LitAppNom.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>

const QString Organisate::Application = ApplicationConcepteur::nom();

namespace {
const QString sectionChemin = QStringLiteral("Chemin");
const QColor vertClair = QColor(0xC0, 0xFF, 0xC0);  // &HC0FFC0
const QColor jauneClair = QColor(0xFF, 0xFF, 0xC0); // &HC0FFFF
const QColor magenta = QColor(0xFF, 0x00, 0xFF);    // &HFF00FF
const QString motifAucuneVue = QStringLiteral("AZA.AZA");
const QString titreBase = QStringLiteral("Base de donnée texte");

void fond(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, couleur);
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Widgets side by side.
QHBoxLayout* enLigne(std::initializer_list<QWidget*> widgets)
{
    auto* ligne = new QHBoxLayout;
    for (QWidget* w : widgets)
        ligne->addWidget(w);
    return ligne;
}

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
    connect(m_editeur, &EditeurDeroule::marqueChangee, this, &Organisate::montreMarque);
    connect(m_editeur, &EditeurDeroule::deroulementChange, this, &Organisate::montreListe);
}

Organisate::~Organisate() = default;

QPushButton* Organisate::bouton(const QString& nom, const QString& texte, const QString& bulle)
{
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}

QLabel* Organisate::etiquette(const QString& nom, const QString& texte)
{
    auto* l = new QLabel(texte);
    l->setObjectName(nom);
    return l;
}

QGroupBox* Organisate::cadreConfirmation(const NomsCadre& noms, QLineEdit*& boite, QPushButton*& confirmation,
                                         QPushButton*& abandon)
{
    auto* cadre = new QGroupBox(noms.titre);
    cadre->setObjectName(noms.cadre);
    auto* colonne = new QVBoxLayout(cadre);
    boite = new QLineEdit;
    boite->setObjectName(noms.boite);
    confirmation = bouton(noms.confirmation, QStringLiteral("Confirmation"));
    abandon = bouton(noms.abandon, QStringLiteral("&Abandon"));
    colonne->addWidget(boite);
    colonne->addWidget(etiquette(noms.etiquette, noms.note));
    colonne->addLayout(enLigne({confirmation, abandon}));
    cadre->hide();
    return cadre;
}

void Organisate::construire()
{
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

    // Course-file lists and the program's buttons.
    auto* fichier = new QGroupBox(QStringLiteral("Fichier Vuzaz"));
    fichier->setObjectName(QStringLiteral("Frame1"));
    auto* colFichier = new QVBoxLayout(fichier);
    m_volet1 = new VoletFichiers(QStringLiteral("1"), QStringLiteral("*.SQD"), this);
    m_file1 = m_volet1->fichiers();
    m_cre = bouton(QStringLiteral("Cré"), QStringLiteral("Nouveau"),
                   QStringLiteral("Va créer un fichier SQD dans la liste à gauche, qu'il faudra modifier. Ira créer un "
                                  "répertoire ATA et une table dans la base de données."));
    m_label11 = etiquette(QStringLiteral("Label11"));
    m_label10 = etiquette(QStringLiteral("Label10"));
    m_deblok = bouton(QStringLiteral("Deblok"), QStringLiteral("Déverrouille"),
                      QStringLiteral("Débloque cette liste, mais les modifications seront perdues... (Bouton ''Sauve'' "
                                     "pour enregistrer vos modifications dans un fichier SQD...)"));
    colFichier->addWidget(m_volet1->lecteurs());
    colFichier->addWidget(m_volet1->dossiers(), 2);
    colFichier->addWidget(m_file1, 3);
    colFichier->addWidget(m_label11);
    colFichier->addLayout(enLigne({m_label10, m_cre, m_deblok}));
    auto* command1 = bouton(QStringLiteral("Command1"), QStringLiteral("< Supprimer"),
                            QStringLiteral("Envoi du fichier SQD à la corbeille."));
    colFichier->addWidget(command1);
    haut->addWidget(fichier, 3);

    // Available views.
    auto* colVues = new QVBoxLayout;
    colVues->addWidget(etiquette(QStringLiteral("Label3"), QStringLiteral("Vues Disponibles  ")));
    m_file2 = new ListeFichiers;
    m_file2->setObjectName(QStringLiteral("File2"));
    fond(m_file2, vertClair);
    m_file2->setMotif(QStringLiteral("SQD"));
    colVues->addWidget(m_file2, 1);
    colVues->addWidget(etiquette(QStringLiteral("Label4"), QStringLiteral("Fichier (vue)")));
    m_text2 = new QLineEdit;
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setToolTip(QStringLiteral("Vue disponible séléctée"));
    fond(m_text2, vertClair);
    colVues->addWidget(m_text2);
    m_text4 = new QLineEdit;
    m_text4->setObjectName(QStringLiteral("Text4"));
    m_text4->setToolTip(QStringLiteral("Pour renommer le nom de la vue sur le disque dur."));
    fond(m_text4, vertClair);
    m_renImage = bouton(QStringLiteral("RenImage"), QStringLiteral("RENOMMER"),
                        QStringLiteral("Renomme le nom du fichier ou de la vue, du nom specifié dessous."));
    m_supressionImage = bouton(QStringLiteral("Supressionimage"), QStringLiteral("Supprimer >"),
                               QStringLiteral("Envoi dans la corbeille l'image selectionnée (dans la liste verte) ."));
    colVues->addWidget(m_text4);
    colVues->addLayout(enLigne({m_renImage, m_supressionImage}));
    haut->addLayout(colVues, 3);

    // Insertion and the preview of the sequence.
    auto* colInser = new QVBoxLayout;
    m_inser = bouton(QStringLiteral("Inser"), QStringLiteral("&Insere ici  --->"),
                     QStringLiteral("Insère cette vue entre les deux autres, à droite. (touche Insert)"));
    colInser->addStretch();
    colInser->addWidget(m_inser);
    const QColor couleursPrev[3] = {QColor(Qt::yellow), QColor(Qt::green), QColor(Qt::yellow)};
    for (int i = 0; i < 3; ++i) {
        m_prev[i] = etiquette(QStringLiteral("Prev(%1)").arg(i));
        m_prev[i]->setToolTip(QStringLiteral("Apercu du déroulé après insertion"));
        fond(m_prev[i], couleursPrev[i]);
        m_prev[i]->setMinimumHeight(Twips::versPixels(255));
        LargeursFixes::sansElargir(m_prev[i]);
        colInser->addWidget(m_prev[i]);
    }
    m_label14 = etiquette(QStringLiteral("Label14"), QStringLiteral("Position"));
    m_label1 = etiquette(QStringLiteral("Label1"), QStringLiteral("X"));
    m_line2 = etiquette(QStringLiteral("Line2"), QStringLiteral("/"));
    m_label2 = etiquette(QStringLiteral("Label2"), QStringLiteral("0"));
    LargeursFixes::chiffres(m_label1, 4);
    LargeursFixes::chiffres(m_label2, 4);
    QHBoxLayout* position = enLigne({m_label14, m_label1, m_line2, m_label2});
    position->addStretch();
    colInser->addLayout(position);
    colInser->addStretch();
    haut->addLayout(colInser, 2);

    // The course list.
    auto* colListe = new QVBoxLayout;
    colListe->addWidget(etiquette(QStringLiteral("Label6"), QStringLiteral("  Vues Séléctionnées dans le cours")));
    m_list1 = new QListWidget;
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setToolTip(QStringLiteral("Déroulé du cours."));
    fond(m_list1, jauneClair);
    colListe->addWidget(m_list1, 1);
    colListe->addWidget(etiquette(QStringLiteral("Label8"), QStringLiteral("Vue séléctionnée")));
    m_text1 = new QLineEdit;
    m_text1->setObjectName(QStringLiteral("Text1"));
    fond(m_text1, jauneClair);
    colListe->addWidget(m_text1);
    colListe->addWidget(new OutilsLigne(m_text1, [this] {
        return ContexteLigne{m_text1->text(), m_editeur->chemin(), m_file1->chemin(), CheminProg};
    }, this));
    m_renom = bouton(QStringLiteral("Renom"), QStringLiteral("Renomme"),
                     QStringLiteral("Renomme le nom du fichier ou de la vue à appeler."));
    m_supp = bouton(QStringLiteral("Supp"), QStringLiteral("&Retire"),
                    QStringLiteral("Retire cette vue du cours, ne retire pas la vue du disque dur. (Touche Suppr)"));
    colListe->addLayout(enLigne({m_renom, m_supp}));
    haut->addLayout(colListe, 3);

    // Buttons of the program, in two columns.
    auto* colBoutons = new QGridLayout;
    int rangBouton = 0;
    const auto ajouteBouton = [colBoutons, &rangBouton](QWidget* w) {
        colBoutons->addWidget(w, rangBouton / 2, rangBouton % 2);
        ++rangBouton;
    };
    m_enr = bouton(QStringLiteral("Enr"), QStringLiteral("Sauve"), QStringLiteral("Enregistrer le fichier SQD."));
    m_command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Listes"),
                        QStringLiteral("Pour mettre toutes les listes à jour. (idem clic droit sur la vue)."));
    m_prog = bouton(QStringLiteral("Prog"), QStringLiteral("Vuzaz"),
                    QStringLiteral("Lance le programme de cours pour le déroulé ouvert à la vue séléctionnée."));
    m_btTest = bouton(QStringLiteral("BTtest"), QStringLiteral("Test"),
                      QStringLiteral("Teste le fonctionement d'un déroulé de cours (présence des fichiers)"));
    m_command17 = bouton(QStringLiteral("Command17"), QStringLiteral("Base"),
                         QStringLiteral("Emplacement de la base de donnée Texte utilisée. Les trois lettres "
                                        "correspondent à son propriétaire."));
    QFont gras = m_command17->font();
    gras.setBold(true);
    m_command17->setFont(gras);
    m_command17->setIconSize(QSize(32, 32));
    m_command20 = bouton(QStringLiteral("Command20"), QStringLiteral("Base de donnée"),
                         QStringLiteral("Entretien et gestion des bases de données."));
    m_labMAJ = etiquette(QStringLiteral("LabMAJ"), QStringLiteral("Dernière mise à jour inconnue"));
    {
        QFont petite(QStringLiteral("Arial"));
        petite.setPointSizeF(6.75);
        m_labMAJ->setFont(petite);
        m_labMAJ->setWordWrap(true);
    }
    // The pictures of the "Base" button for each kind of drive.
    m_image4 = etiquette(QStringLiteral("Image4"));
    m_image4->setPixmap(DessinLecteur(TypeLecteur::Type::Amovible));
    m_image3 = etiquette(QStringLiteral("Image3"));
    m_image3->setPixmap(DessinLecteur(TypeLecteur::Type::Fixe));
    m_image2 = etiquette(QStringLiteral("Image2"));
    m_image2->setPixmap(DessinLecteur(TypeLecteur::Type::Reseau));
    m_cTexte = bouton(QStringLiteral("CTexte"), QStringLiteral("Texte"),
                      QStringLiteral("Pour l'aide en salle avec le programme ''Instructeur''"));
    // The rarely used buttons, in a frame of their own.
    auto* plus = new CadrePlus(this, centre);
    m_command16 = plus->findChild<QPushButton*>(QStringLiteral("Command16"));
    m_command13 = plus->findChild<QPushButton*>(QStringLiteral("Command13"));
    m_cLivreDuMaitre = plus->findChild<QPushButton*>(QStringLiteral("CLivreduMaitre"));
    m_bCapture = bouton(QStringLiteral("BCapture"), QStringLiteral("Capture"),
                        QStringLiteral("Permet de capturer des vues sur écran et de les enregistrer au format BMP"));
    m_check1 = new QCheckBox(QStringLiteral("Info bulle"));
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setToolTip(QStringLiteral("Efface les Info bulles d'aide sommaire."));
    m_q = bouton(QStringLiteral("Q"), QStringLiteral("&Quitter"), QStringLiteral("Bye bye..."));
    for (QWidget* w : std::initializer_list<QWidget*>{m_enr, m_command2, m_prog, m_btTest, m_command17, m_labMAJ,
                                                      m_command20, m_cTexte, m_bCapture, m_check1, m_q})
        ajouteBouton(w);
    // The FTP site explorer.
    auto* command4 = bouton(QStringLiteral("Command4"), QStringLiteral("FTP:"),
                            QStringLiteral("Explorateur du site Ftp:"));
    command4->setIcon(style()->standardIcon(QStyle::SP_DriveNetIcon));
    connect(command4, &QPushButton::clicked, this, [this] { LanceOutil(QStringLiteral("Command4"), this); });
    ajouteBouton(command4);
    ajouteBouton(plus->Command22());
    auto* ap = bouton(QStringLiteral("Ap"), QStringLiteral("A propos"),
                      QStringLiteral("Informations sur la version et l'auteur du logiciel."));
    ajouteBouton(ap);
    ajouteBouton(BoutonAide(this));
    // The player's folder and the course server.
    m_command5 = bouton(QStringLiteral("Command5"), QString(), QStringLiteral("Explorateur de Diapolaris"));
    m_command5->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_command21 = bouton(QStringLiteral("Command21"), QString(), QStringLiteral("Envoyer la base de donnée sur le serveur"));
    m_command21->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    m_command24 = bouton(QStringLiteral("Command24"), QString(), QStringLiteral("Teste et affiche l'image du serveur."));
    m_command24->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // The server notes and the reset of the three programs' settings.
    auto* comNotes = bouton(QStringLiteral("ComNotes"), QStringLiteral("Notes"),
                            QStringLiteral("Visualiser vos notes prises en cours."));
    connect(comNotes, &QPushButton::clicked, this, [this] { m_fraNote->AfficheNotes(); });
    auto* command3 = bouton(QStringLiteral("Command3"), QStringLiteral("Reset"),
                            QStringLiteral("Reset toutes les entrées dans la base de registre."));
    connect(command3, &QPushButton::clicked, this, [this] {
        if (ResetRegistre::demander(this, m_editeur->modif())) {
            FermeBase();
            terminer();
        }
    });
    colBoutons->addLayout(enLigne({m_command5, m_command21, m_command24, comNotes, command3}), (rangBouton + 1) / 2, 0,
                          1, 2);
    for (QLabel* image : {m_image4, m_image3, m_image2}) {
        image->setParent(centre);
        image->hide();
    }
    colBoutons->setRowStretch((rangBouton + 1) / 2 + 1, 1);
    haut->addLayout(colBoutons, 3);

    // The views folder, the picture and the frames.
    m_label7 = new QWidget;
    m_label7->setObjectName(QStringLiteral("Label7"));
    m_label7->setToolTip(QStringLiteral("Cliquer ici pour modifier le chemin du repertoire des Vues"));
    m_label7->setCursor(Qt::PointingHandCursor);
    m_label7->installEventFilter(this);
    auto* ligneChemin = new QHBoxLayout(m_label7);
    ligneChemin->setContentsMargins(0, 0, 0, 0);
    m_label5 = etiquette(QStringLiteral("Label5"), QStringLiteral("Chemin source des vues"));
    m_labChem = etiquette(QStringLiteral("LabChem"));
    ligneChemin->addWidget(m_label5);
    ligneChemin->addWidget(m_labChem, 1);
    principal->addWidget(m_label7);
    // The picture and the editor take the rest, placed by the layouts.
    auto* reserve = new QWidget;
    reserve->setFixedHeight(Twips::versPixels(11145 - 5250));
    principal->addWidget(reserve);
    auto* fvue = new QFrame(centre);
    fvue->setObjectName(QStringLiteral("Fvue"));
    m_vue = etiquette(QStringLiteral("Vue"));
    m_vue->setParent(fvue);
    m_vue->setScaledContents(true);
    auto* surVue = new QGridLayout(m_vue);
    surVue->setContentsMargins(0, 0, 0, 0);
    m_iweb = etiquette(QStringLiteral("Iweb"), QStringLiteral("web"));
    m_iweb->hide();
    surVue->addWidget(m_iweb, 0, 0, Qt::AlignRight | Qt::AlignBottom);
    m_programme = new CadreProgramme;
    surVue->addWidget(m_programme, 0, 0);
    auto* picture1 = new QWidget(centre);
    picture1->setObjectName(QStringLiteral("Picture1"));
    picture1->setGeometry(Twips::versPixels(0, 10575, 16000, 570));
    fond(picture1, palette().color(QPalette::Button));
    picture1->hide();

    auto* droite = new QWidget(centre);
    droite->setGeometry(Twips::versPixels(8640, 5250, 3500, 5800));
    auto* colDroite = new QVBoxLayout(droite);
    colDroite->setContentsMargins(0, 0, 0, 0);
    m_command8 = bouton(QStringLiteral("Command8"), QStringLiteral("Photo"),
                        QStringLiteral("Affiche cette photo dans ses dimensions optimales"));
    m_command9 = bouton(QStringLiteral("Command9"), QStringLiteral("Photo"),
                        QStringLiteral("Affiche cette photo dans ses dimensions optimales."));
    m_command8->hide();
    m_command9->hide();
    colDroite->addLayout(enLigne({m_command8, m_command9}));

    m_frame2 = cadreConfirmation({QStringLiteral("Frame2"), QStringLiteral("Enregistrement"), QStringLiteral("Chem"),
                                  QStringLiteral("Conf"), QStringLiteral("Abandon"), QStringLiteral("Label9"),
                                  QStringLiteral("Modifier le nom et le chemin du fichier si besoin...")},
                                 m_chem, m_conf, m_abandon);
    colDroite->addWidget(m_frame2);
    m_frame4 = cadreConfirmation({QStringLiteral("Frame4"), QStringLiteral("Source des vues du cours"),
                                  QStringLiteral("Text5"), QStringLiteral("Command7"), QStringLiteral("Command6"),
                                  QStringLiteral("Label12"),
                                  QStringLiteral("Modifier le nom et le chemin du repertoire si besoin...")},
                                 m_text5, m_command7, m_command6);
    colDroite->addWidget(m_frame4);

    colDroite->addStretch();

    // The view-text editor, its toolbar, its two save buttons and the clock.
    m_textA = new QTextEdit(centre);
    m_textA->setObjectName(QStringLiteral("TextA"));
    m_textA->hide();
    m_frame3 = new BarreTexte(centre);
    m_frame3->hide();
    const BoutonsSauvegarde::Paire sauvegardes = BoutonsSauvegarde::creer(centre);
    m_command18 = sauvegardes.miseAJour;
    m_command19 = sauvegardes.ajout;
    auto* pendule = new Pendule(centre);
    pendule->move(Twips::versPixels(QPoint(12225, 7170)));
    m_texte = new EditeurTexte(m_textA, m_frame3, this);
    m_texte->setLongueurStockee([this]() -> std::optional<qsizetype> {
        const std::optional<QVariant> texte = Data1().champ(QStringLiteral("Texte"));
        if (!texte || texte->isNull())
            return std::nullopt;
        return texte->toString().size();
    });
    m_disposition = new DispositionEditeur(
        {this, m_textA, m_frame3, m_command18, m_command19, fichier, fvue, m_vue, picture1, pendule}, this);
    m_vueTexte = new TexteVue(*m_base, *m_texte, this, m_list1, this);

    // Frames of the server notes and of the versions, hidden until used.
    m_fraNote = new CadreNotes([this] { return m_command17->text(); }, centre);
    m_fraNote->setGeometry(Twips::versPixels(0, 5250, 8500, 5600));
    m_frame5 = new CadreVersions([this] { return m_editeur->modif(); },
                                 [this] {
                                     FermeBase();
                                     terminer();
                                 },
                                 centre);
    m_frame5->setGeometry(Twips::versPixels(1575, 5400, 6600, 3600));

    for (QPushButton* b : {m_enr, m_deblok, m_prog, m_btTest, m_command16, m_command13, m_cLivreDuMaitre, m_bCapture})
        b->setEnabled(false);
    // The lists give way to the picture and the editor below them.
    for (QWidget* liste : std::initializer_list<QWidget*>{m_volet1->dossiers(), m_file1, m_file2, m_list1})
        liste->setMinimumHeight(Twips::versPixels(600));

    // While a course is being edited, the lists stay on its folder.
    m_volet1->setBloque([this] { return m_editeur->modif(); });
    connect(m_volet1, &VoletFichiers::dossierChange, this, [this] { m_btTest->setEnabled(false); });
    // A course file opens by a click, or by Enter (a double click is a click).
    connect(m_file1, &QListWidget::itemClicked, this, &Organisate::cliqueFichier);
    m_file1->installEventFilter(this);
    connect(new ClicLigne(m_file2), &ClicLigne::clic, this, [this](int ligne) {
        if (!m_remplissage && ligne >= 0)
            choisitVue();
    });
    connect(new ClicLigne(m_list1), &ClicLigne::clic, this, &Organisate::List1_Click);
    connect(m_text2, &QLineEdit::textChanged, this, [this](const QString& texte) {
        m_prev[1]->setText(texte);
        m_text2->setFocus();
    });
    m_text2->installEventFilter(this);
    m_file2->installEventFilter(this);
    m_list1->installEventFilter(this);
    connect(m_inser, &QPushButton::clicked, this, &Organisate::insere);
    new RaccourciImmediat(m_inser);
    connect(m_supp, &QPushButton::clicked, this, &Organisate::retire);
    connect(m_renom, &QPushButton::clicked, this, &Organisate::renomme);
    connect(m_renImage, &QPushButton::clicked, this, &Organisate::renommeImage);
    connect(m_supressionImage, &QPushButton::clicked, this, &Organisate::supprimeImage);
    connect(m_enr, &QPushButton::clicked, this, &Organisate::sauve);
    connect(m_conf, &QPushButton::clicked, this, &Organisate::confirme);
    connect(m_abandon, &QPushButton::clicked, this, &Organisate::abandonne);
    connect(m_deblok, &QPushButton::clicked, this, &Organisate::deverrouille);
    connect(m_command7, &QPushButton::clicked, this, &Organisate::confirmeChemin);
    connect(m_command6, &QPushButton::clicked, m_frame4, &QWidget::hide);
    connect(m_command2, &QPushButton::clicked, this, &Organisate::rafraichitListes);
    connect(m_check1, &QCheckBox::clicked, this, &Organisate::basculeBulles);
    connect(m_q, &QPushButton::clicked, this, &Organisate::quitte);
    connect(m_cTexte, &QPushButton::clicked, this, &Organisate::basculeTexte);
    connect(m_cre, &QPushButton::clicked, this, &Organisate::nouveauCours);
    connect(m_prog, &QPushButton::clicked, this, &Organisate::LanceVuzaz);
    connect(m_programme, &CadreProgramme::programmeChoisi, this, &Organisate::choisitProgramme);
    connect(m_command5, &QPushButton::clicked, this, &Organisate::ouvreDossierProgramme);
    connect(m_command21, &QPushButton::clicked, this, &Organisate::EnvoieBase);
    connect(m_command24, &QPushButton::clicked, this, &Organisate::AfficheImageServeur);
    connect(m_btTest, &QPushButton::clicked, this, [this] { HoteTestOrganisate::tester(this); });
    connect(m_command17, &QPushButton::clicked, this, &Organisate::ChoisitBase);
    connect(m_command18, &QPushButton::clicked, this, &Organisate::MetAJourTexte);
    connect(m_command19, &QPushButton::clicked, this, &Organisate::AjouteTexte);
    connect(m_command20, &QPushButton::clicked, this, &Organisate::ouvreBD);
    connect(m_base, &BaseActive::sauvegardeChangee, this, &Organisate::montreSauvegarde);
    connect(m_texte, &EditeurTexte::sauvegardeDemandee, this,
            [this] { m_vueTexte->sauve(m_editeur->ligneSelectionnee()); });
    connect(m_vueTexte, &TexteVue::baseChangee, this, &Organisate::AfficheMAJ);
    connect(m_texte, &EditeurTexte::nettoyageDemande, this, &Organisate::nettoieBase);
    connect(m_disposition, &DispositionEditeur::rechargeImage, this, &Organisate::rechargeImage);
    connect(m_bCapture, &QPushButton::clicked, this, [this] { LanceOutil(m_bCapture->objectName(), this); });
    for (QPushButton* b : {m_command8, m_command9})
        connect(b, &QPushButton::clicked, this, [this, b] { AfficheGrandeImage(CheminImage, b); });
    connect(ap, &QPushButton::clicked, new CadreAPropos(m_vue), &CadreAPropos::bascule);
    connect(command1, &QPushButton::clicked, this, [this] { SupprimeDeroule(*m_file1, m_editeur->fichierSQD(), this); });
}

// ---- Start-up -------------------------------------------------------------

bool Organisate::demarrer(const QString& ligneCommande)
{
    Dialogues& dialogues = Dialogues::courant();
    m_instance = std::make_unique<InstanceUnique>(Application);
    if (!m_instance->premiere()) {
        dialogues.message(this,
                          QStringLiteral("Ce programme est déjà actif veuillez l'activer ou attendre quelques secondes "
                                         "avant de ré-essayer"),
                          QString(), Dialogues::Icone::Aucune, Dialogues::Boutons::Ok);
        m_instance.reset();
        return false;
    }
    if (Ecran::taillePixels().width() < 1024) {
        const auto r = dialogues.message(
            this,
            QStringLiteral("Votre affichage n'est pas configuré en 1024 x 768, ce qui est le minimum pour que ce "
                           "programme fonctionne correctement, voulez-vous passer maintenant en 1024 X 768"),
            QStringLiteral("Affichage"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon);
        if (r == Dialogues::Reponse::Oui)
            Passe1024x768(this);
    }
    m_fraNote->move(0, m_fraNote->y());
    m_frame5->move(Twips::versPixels(1575), m_frame5->y());
    {
        QPalette p = m_labChem->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        m_labChem->setPalette(p);
        m_labChem->setAutoFillBackground(true);
    }
    db = lit(sectionChemin, QStringLiteral("BD"));
    RepriseDemarrage::executer(this, db);
    OuvreBase();
    sAppNom() = lit(sectionChemin, QStringLiteral("AppNom"));
    QCoreApplication::processEvents();
    CheminProg = lit(sectionChemin, QStringLiteral("CheminVuzaz"));
    m_disposition->initialise();
    BullesAide::ranger(this);
    m_file1->setMotif(QStringLiteral("*.SQD"));
    QString dossier = lit(sectionChemin, QStringLiteral("CheminOrg"));
    if (dossier.isEmpty()) {
        // First start: the lists show the folder of the course given, so
        // that "Nouveau" puts a new course beside it; else drive C:.
        const QString cours = ligneCommande.trimmed().isEmpty()
            ? QString()
            : QString(CoursLigneCommande({ligneCommande})).remove(u'"');
        dossier = cours.isEmpty() ? QStringLiteral("C:\\") : CheminWindows::dossier(cours);
    }
    if (!m_volet1->ouvrir(dossier) && m_volet1->dossier().isEmpty())
        m_volet1->ouvrir(QStringLiteral("C:\\"));
    AfficheBase();
    if (lit(sectionChemin, QStringLiteral("TextVisible"), QStringLiteral("Oui")) == QStringLiteral("Oui"))
        basculeTexte();
    if (!ligneCommande.trimmed().isEmpty())
        OuvreLigneCommande(ligneCommande);
    m_frame3->InitCouleurs();
    const bool bulles = lit(QStringLiteral("DATA"), QStringLiteral("infobulle"), QStringLiteral("1")).trimmed().toInt() != 0;
    if (bulles && !m_check1->isChecked()) {
        m_check1->setChecked(true);
        basculeBulles();
    }
    show();
    m_frame5->VerifieVersions(sAppNom());
    return true;
}

void Organisate::OuvreLigneCommande(const QString& ligne)
{
    m_prog->setEnabled(false);
    m_btTest->setEnabled(true);
    bool horsLecteurs = false;
    const QString fichier = CoursLigneCommande({ligne}, &horsLecteurs);
    if (horsLecteurs) {
        Dialogues::courant().message(
            this, QStringLiteral("Le fichier « %1 » n'est sur aucun lecteur connu de ce poste.").arg(ligne.trimmed()),
            QStringLiteral("Impossible"), Dialogues::Icone::Information);
        return;
    }
    m_label11->setText(fichier);
    m_label10->setText(dateFichier(fichier));
    m_editeur->setFichierSQD(fichier);
    LitDeroule();
    EffaceVue();
    for (QPushButton* b : {m_command16, m_command13, m_cLivreDuMaitre, m_bCapture})
        b->setEnabled(true);
    m_file1->setCouleurTexte(magenta);
}

// ---- Course file ----------------------------------------------------------

void Organisate::LitDeroule()
{
    const Deroule::Lecture lecture = m_editeur->ouvrir(m_editeur->fichierSQD());
    m_vueTexte->vider();
    afficheChemin(m_editeur->chemin());
    const bool vues = pointeVues(m_editeur->chemin());
    if (lecture.defaut || !vues)
        Dialogues::courant().message(this,
                                     QStringLiteral("Il y a un défaut dans le fichier .SQD... (Je pense que le chemin des "
                                                    "vues est incorrect! ou qu'elles ne sont pas installées sur ce PC.)"),
                                     QStringLiteral("Impossible"), Dialogues::Icone::Information);
}

void Organisate::afficheChemin(const QString& chemin)
{
    m_labChem->setText(LocaleSysteme::majuscules(chemin));
    QPalette p = m_labChem->palette();
    p.setColor(QPalette::WindowText, chemin.startsWith(u'C', Qt::CaseInsensitive) ? QColor(0, 0, 255) : QColor(255, 0, 0));
    m_labChem->setPalette(p);
}

bool Organisate::pointeVues(const QString& chemin)
{
    if (!chemin.isEmpty() && m_file2->setChemin(chemin)) {
        m_file2->setMotif(QStringLiteral("*"));
        return true;
    }
    m_file2->setMotif(motifAucuneVue);
    return false;
}

void Organisate::EcritDeroule()
{
    QString erreur;
    const Deroule::Ecriture resultat = m_editeur->enregistrer(m_chem->text().trimmed(), &erreur);
    if (resultat == Deroule::Ecriture::Echec) {
        Dialogues::courant().message(this, QStringLiteral("Fichier indisponible"), QStringLiteral("Opération non effectuée"),
                                     Dialogues::Icone::Critique);
        return;
    }
    if (resultat == Deroule::Ecriture::Ecrit)
        m_file1->rafraichir();
}

// ---- Course-file lists ----------------------------------------------------

void Organisate::cliqueFichier()
{
    const QString nom = m_file1->fichier();
    if (nom.isEmpty())
        return;
    ecrit(sectionChemin, QStringLiteral("CheminOrg"), m_volet1->dossier());
    if (m_file1->couleurTexte() == magenta)
        m_file1->setCouleurTexte(Qt::black);
    m_prog->setEnabled(false);
    m_btTest->setEnabled(true);
    if (m_editeur->modif())
        return;
    const QString fichier = CheminWindows::joindre(m_file1->chemin(), nom);
    m_label11->setText(nom);
    m_label10->setText(dateFichier(fichier));
    m_editeur->setFichierSQD(fichier);
    LitDeroule();
    EffaceVue();
    for (QPushButton* b : {m_command16, m_command13, m_cLivreDuMaitre, m_bCapture})
        b->setEnabled(true);
}

// ---- Available views and the course list ----------------------------------

void Organisate::montreListe()
{
    m_remplissage = true;
    const QStringList& entrees = m_editeur->entrees();
    bool pareil = m_list1->count() == entrees.size();
    for (int i = 0; pareil && i < entrees.size(); ++i)
        pareil = m_list1->item(i)->text() == entrees[i];
    if (!pareil) {
        m_list1->clear();
        m_list1->addItems(entrees);
    }
    m_list1->setCurrentRow(m_editeur->selection());
    m_remplissage = false;
}

void Organisate::montrePosition()
{
    const int selection = m_editeur->selection();
    m_label1->setText(selection >= 0 ? QString::number(selection + 1) : QStringLiteral("X"));
    m_label2->setText(QString::number(m_editeur->entrees().size()));
    m_line2->show();
    m_label14->show();
}

void Organisate::effaceImage()
{
    m_image = QImage();
    m_vue->clear();
}

void Organisate::montreImage(const QString& chemin)
{
    m_image = ChargeurImage::charger(chemin);
    if (m_image.isNull())
        m_vue->clear();
    else
        m_vue->setPixmap(QPixmap::fromImage(m_image));
}

void Organisate::photo(bool estPhoto, bool depuisListe)
{
    QPushButton* b = depuisListe ? m_command8 : m_command9;
    if (estPhoto) {
        b->show();
        b->raise();
        b->setFocus();
    } else {
        m_command8->hide();
        m_command9->hide();
    }
}

void Organisate::EffaceVue()
{
    for (QLabel* p : m_prev)
        p->clear();
    m_text2->clear();
    m_text4->clear();
    effaceImage();
    montrePosition();
}

void Organisate::choisitVue()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    effaceImage();
    m_iweb->hide();
    m_cTexte->lower();
    const QString nom = m_file2->fichier();
    m_text2->setText(nom);
    m_text4->setText(RenommageVue::nomPropose(nom));
    photo(EntreeDeroule::estPhoto(nom), false);
    CheminImage = CheminWindows::joindre(m_file2->chemin(), nom);
    montreImage(CheminImage);
    // The editor no longer shows the selected entry's text: no save.
    if (texteVisible())
        m_vueTexte->vider();
    QApplication::restoreOverrideCursor();
}

void Organisate::List1_Click(int ligne)
{
    if (m_remplissage)
        return;
    m_editeur->selectionner(ligne);
    afficheLigne();
}

void Organisate::afficheLigne()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    effaceImage();
    m_iweb->hide();
    m_prog->setEnabled(true);
    const QString ligne = m_editeur->ligneSelectionnee();
    m_text1->setText(ligne);
    BullesAide::poser(m_text1, TexteBrut::bulle(ligne), bullesRangees());
    m_prev[0]->setText(ligne);
    m_prev[2]->setText(m_editeur->ligneSuivante());
    photo(EntreeDeroule::estPhoto(ligne), true);
    CheminImage = CheminWindows::joindre(m_editeur->chemin(), ligne);
    if (!ligne.isEmpty())
        montreImage(CheminImage);
    montrePosition();
    m_list1->setFocus();
    if (texteVisible())
        ChargeTexte();
    m_cTexte->raise();
    QApplication::restoreOverrideCursor();
}

// ---- Building the sequence ------------------------------------------------

void Organisate::cliqueText2()
{
    QClipboard* pressePapier = QGuiApplication::clipboard();
    if (pressePapier->text().isEmpty())
        return;
    const auto r = Dialogues::courant().message(this, QStringLiteral("Inserer le presse papier?"),
                                                QStringLiteral("Duzovodoridu"), Dialogues::Icone::Aucune,
                                                Dialogues::Boutons::OuiNon);
    if (r != Dialogues::Reponse::Oui)
        return;
    m_text2->setText(pressePapier->text());
    pressePapier->clear();
}

void Organisate::insere()
{
    const bool trop = m_editeur->inserer(m_text2->text());
    afficheLigne();
    m_text2->clear();
    if (trop)
        Dialogues::courant().message(this, QStringLiteral("Le nombre de vues est limité à 600."),
                                     QStringLiteral("Ce Vuzaz doit être découpé"), Dialogues::Icone::Information);
}

void Organisate::retire()
{
    m_editeur->retirer();
    montrePosition();
}

void Organisate::renomme()
{
    m_editeur->renommer(m_text1->text());
    if (m_editeur->selection() >= 0)
        afficheLigne();
}

// ---- View files on disk ---------------------------------------------------

void Organisate::renommeImage()
{
    const QString nouveau = m_text4->text();
    if (nouveau.isEmpty())
        return;
    const RenommageVue::Resultat r =
        RenommageVue::renommer(m_editeur->chemin(), m_file2->fichier(), nouveau, [this] {
            return Dialogues::courant().message(this, QStringLiteral("Ce fichier existe, voulez vous le remplacer ?"),
                                                QStringLiteral("Attention"), Dialogues::Icone::Information,
                                                Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
                == Dialogues::Reponse::Oui;
        });
    switch (r) {
    case RenommageVue::Resultat::Renomme:
    case RenommageVue::Resultat::Garde:
        m_file2->rafraichir();
        m_text4->clear();
        break;
    case RenommageVue::Resultat::Refuse:
        Dialogues::courant().bip();
        break;
    default:
        break;
    }
}

void Organisate::supprimeImage()
{
    const QString nom = m_file2->fichier();
    if (nom.isEmpty())
        return;
    EnvoieCorbeille(CheminWindows::joindre(m_file2->chemin(), nom), this);
    m_file2->rafraichir();
}

// ---- Saving and the lock --------------------------------------------------

void Organisate::sauve()
{
    if (!m_editeur->modif()) {
        Dialogues::courant().bip();
        return;
    }
    m_chem->setText(m_editeur->fichierSQD());
    m_frame2->show();
    m_frame2->raise();
    m_conf->setFocus();
}

void Organisate::confirme()
{
    EcritDeroule();
    m_frame2->hide();
}

void Organisate::abandonne()
{
    m_frame2->hide();
    m_editeur->abandonner();
}

void Organisate::deverrouille()
{
    const QString texte =
        QStringLiteral("Attention, si vous cliquez sur un Fichier SQD, il se chargera et vos modifications "
                       "disparaitront...\r\n  -  Cliquez sur ''NON'' pour aller enregistrer votre fichier SQD! \r\n"
                       "  -  Cliquez sur ''OUI'' pour débloquer la liste de sélection de fichiers et oublier vos "
                       "dernières modifs.");
    if (Dialogues::courant().message(this, texte, QStringLiteral("Êtes vous SUR ???"), Dialogues::Icone::Aucune,
                                     Dialogues::Boutons::OuiNon)
        == Dialogues::Reponse::Oui)
        m_editeur->baisserMarque();
}

void Organisate::montreMarque(bool modif)
{
    m_enr->setEnabled(modif);
    m_deblok->setEnabled(modif);
    m_file1->setCouleurTexte(modif ? QColor(255, 0, 0) : QColor(Qt::black));
}

// ---- Views folder ---------------------------------------------------------

void Organisate::cliqueChemin()
{
    if (m_labChem->text().isEmpty())
        return;
    m_text5->setText(m_editeur->chemin());
    m_frame4->show();
    m_frame4->raise();
}

void Organisate::confirmeChemin()
{
    const QString nouveau = m_text5->text();
    const auto defaut = [this] {
        Dialogues::courant().message(this, QStringLiteral("Défaut dans fichier SQD (Ce chemin de vue n'est pas croyable)"),
                                     QString(), Dialogues::Icone::Aucune);
    };
    m_labChem->setText(nouveau);
    if (!m_editeur->changerChemin(nouveau))
        defaut();
    if (!pointeVues(nouveau))
        defaut();
    m_frame4->hide();
}

void Organisate::rafraichitListes()
{
    montreListe();
    m_file1->rafraichir();
    m_file2->rafraichir();
    EffaceVue();
}

// ---- The text database and the view's text -------------------------------

void Organisate::OuvreBase()
{
    m_base->ouvrir(db);
}

void Organisate::FermeBase()
{
    m_base->fermer();
}

void Organisate::AfficheBase()
{
    m_labMAJ->clear();
    const BaseActive::Indicateur indicateur = m_base->indicateur();
    if (indicateur.tampon)
        m_labMAJ->setText(*indicateur.tampon);
    if (!indicateur.utilisable) {
        m_command17->setIcon(QIcon());
        m_cTexte->setEnabled(false);
        if (!BaseActive::sansMessage(indicateur.erreur))
            Dialogues::courant().message(this, indicateur.erreur.message, titreBase, Dialogues::Icone::Exclamation);
        return;
    }
    m_cTexte->setEnabled(true);
    const QLabel* image = nullptr;
    switch (indicateur.lecteur) {
    case TypeLecteur::Type::Amovible: image = m_image4; break;
    case TypeLecteur::Type::Fixe: image = m_image3; break;
    case TypeLecteur::Type::Reseau: image = m_image2; break;
    default: break;
    }
    if (image)
        m_command17->setIcon(QIcon(image->pixmap()));
    m_command17->setText(indicateur.code);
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
    QFont police = m_command17->font();
    police.setBold(m_base->protegee(m_command17->text()));
    m_command17->setFont(police);
}

void Organisate::ChoisitBase()
{
    const QString choisi = Dialogues::courant().ouvrirFichier(this, QStringLiteral("Choisir la base de donnée texte"),
                                                              m_base->dossierInitial(),
                                                              QStringLiteral("Vuzaz (*.Mdb)|*.Mdb"));
    if (choisi.isEmpty())
        return;
    if (const ErreurBase erreur = m_base->choisir(choisi)) {
        Dialogues::courant().message(this, erreur.message, titreBase, Dialogues::Icone::Exclamation);
        return;
    }
    db = m_base->db();
    AfficheBase();
    if (!texteVisible())
        basculeTexte();
}

void Organisate::AfficheMAJ()
{
    m_labMAJ->clear();
    if (const auto tampon = m_base->AfficheMAJ())
        m_labMAJ->setText(*tampon);
}

bool Organisate::texteVisible() const
{
    return !m_textA->isHidden();
}

void Organisate::basculeTexte()
{
    m_textA->setVisible(!texteVisible());
    if (!texteVisible()) {
        m_base->setSauvegarde(BaseActive::Sauvegarde::Aucune);
        m_frame3->hide();
    }
    if (m_editeur->selection() >= 0) {
        m_list1->setFocus();
        afficheLigne();
    }
}

void Organisate::montreSauvegarde(BaseActive::Sauvegarde sauvegarde)
{
    m_command18->setVisible(sauvegarde == BaseActive::Sauvegarde::MiseAJour);
    m_command19->setVisible(sauvegarde == BaseActive::Sauvegarde::Ajout);
}

void Organisate::nettoieBase()
{
    if (!texteVisible()) {
        m_textA->setFocus();
        return;
    }
    m_vueTexte->nettoie(m_editeur->chemin(), m_editeur->fichierSQD(), m_editeur->entrees(), [this] {
        if (m_editeur->selection() >= 0)
            afficheLigne();
        m_textA->setFocus();
    });
}

void Organisate::rechargeImage()
{
    montreImage(CheminImage);
    m_file2->rafraichir();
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
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The window puts the pointer back once it is shown.
    BD fenetre(this, Data1(), [this] { MarqueBaseProtegee(); });
    fenetre.exec();
}

// ---- New course -----------------------------------------------------------

void Organisate::nouveauCours()
{
    Dialogues& dialogues = Dialogues::courant();
    const QString ata = dialogues
                            .saisie(this, QStringLiteral("Ata... (Maximum trois chiffres)"),
                                    QStringLiteral("Dans quel Ata ?"), QStringLiteral("21"))
                            .value_or(QString());
    const QString titre = dialogues
                              .saisie(this, QStringLiteral("Titre du cours"),
                                      QStringLiteral("Comment s'appelle cette présentation ?"),
                                      QStringLiteral("A Renommer"))
                              .value_or(QString());
    if (ata.isEmpty())
        return;
    const NouveauCours cours(m_file1->chemin(), sAppNom(), ata, titre);
    if (!cours.nomsAcceptables()) {
        dialogues.message(this,
                          QStringLiteral("Le code ATA et le titre deviennent des noms de dossier et de fichier : ils ne "
                                         "peuvent contenir ni « \\ » ni « / », ni être « .. ». Aucun cours n'a été créé."),
                          QStringLiteral("Nouveau"), Dialogues::Icone::Exclamation);
        return;
    }
    cours.creerDossierVues();
    if (m_base->CreeTableAta(ata))
        AfficheMAJ();
    if (!cours.fichierExiste()
        || dialogues.message(this,
                             QStringLiteral("Le cours « %1 » existe déjà. Voulez-vous le remplacer par un cours vide ?")
                                 .arg(CheminWindows::nom(cours.fichier())),
                             QStringLiteral("Nouveau"), Dialogues::Icone::Question, Dialogues::Boutons::OuiNon,
                             Dialogues::Reponse::Non)
            == Dialogues::Reponse::Oui)
        cours.ecrireFichier();
    m_volet1->rafraichir();
}

// ---- Tooltips and exit ----------------------------------------------------

bool Organisate::bullesRangees() const
{
    return !m_check1->isChecked();
}

void Organisate::basculeBulles()
{
    if (m_check1->isChecked())
        BullesAide::rendre(this);
    else
        BullesAide::ranger(this);
}

void Organisate::enregistreBulles()
{
    ecrit(QStringLiteral("DATA"), QStringLiteral("infobulle"), m_check1->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void Organisate::quitte()
{
    enregistreBulles();
    ecrit(sectionChemin, QStringLiteral("TextVisible"), m_textA->isVisible() ? QStringLiteral("Oui") : QStringLiteral("Non"));
    if (m_editeur->modif()
        && Dialogues::courant().message(this, QStringLiteral("Votre travail n'a pas été enregistré, continuer cependant ???"),
                                        QStringLiteral("Attention"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui)
        return;
    FermeBase();
    terminer();
}

void Organisate::terminer()
{
    m_termine = true;
    close();
}

void Organisate::closeEvent(QCloseEvent* evenement)
{
    if (m_termine) {
        evenement->accept();
        m_instance.reset();
        Q_EMIT programmeTermine();
        return;
    }
    enregistreBulles();
    if (m_editeur->modif()
        && Dialogues::courant().message(this, QStringLiteral("Votre travail n'a pas été enregistré, continuer cependant ???"),
                                        QStringLiteral("Attention"), Dialogues::Icone::Aucune, Dialogues::Boutons::OuiNon)
            != Dialogues::Reponse::Oui) {
        sauve();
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
        if (objet == m_text2)
            cliqueText2();
        else if (objet == m_label7)
            cliqueChemin();
    } else if (evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (objet == m_file2 && touche == Qt::Key_Insert) {
            if (!m_prev[0]->text().isEmpty())
                insere();
            return true;
        }
        if (objet == m_file1 && (touche == Qt::Key_Return || touche == Qt::Key_Enter)) {
            cliqueFichier();
            return true;
        }
        if (objet == m_list1 && touche == Qt::Key_Delete) {
            retire();
            return true;
        }
        if (objet == m_list1 && touche == Qt::Key_Tab) {
            m_textA->setFocus();
            return true;
        }
    }
    return QMainWindow::eventFilter(objet, evenement);
}
