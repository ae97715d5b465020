/*
 * Builds the instructor window: controles creates every widget under the central Fond, adjusts the
 * layout held in DispositionInstructeur from the fonts and frames just made, places each widget at
 * its rectangle in twips and routes their events to the given filter. menus builds the menu bar
 * and connects its entries to the window and the user handler. disposer places again the parts
 * whose rectangles the layout holds. Each adjustment must run after the controls it measures are
 * made and before the places that read it, so Text2, Command4 and Text3 are placed last.
 */
#include "ConstructionInstructeur.h"
#include "BarreEtapes.h"
#include "CaseElidee.h"
#include "ControlesConsole.h"
#include "ControlesInstructeur.h"
#include "ControleDonnees.h"
#include "CouleurBGR.h"
#include "DispositionInstructeur.h"
#include "Instructeur.h"
#include "JaugeTiming.h"
#include "ListeFichiers.h"
#include "PanneauDiagnostic.h"
#include "Twips.h"
#include "UtilisateursConsole.h"
#include "UtilisateursInstructeur.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <type_traits>

using ControlesConsole::couleurFond;
using ControlesConsole::couleurTexte;
using ControlesConsole::police;

// Takes a rectangle in twips and gives the widget the matching pixel geometry.
void ConstructionInstructeur::placer(QWidget* controle, const QRect& t)
{
    controle->setGeometry(Twips::versPixels(t.left(), t.top(), t.width(), t.height()));
}

void ConstructionInstructeur::controles(QMainWindow& fenetre, ControlesInstructeur& c, DispositionInstructeur& dispo,
                                        QObject* filtre)
{
    c.Fond = new QWidget(&fenetre);
    c.Fond->setObjectName(QStringLiteral("Fond"));
    fenetre.setCentralWidget(c.Fond);
    // The database control is parented to the window, not to Fond, and opens its base read only,
    // waiting AttenteBaseMs for it.
    c.Data1 = new ControleDonnees(BaseTexte::Acces::LectureSeule, ControlesInstructeur::AttenteBaseMs, &fenetre);
    c.Data1->setObjectName(QStringLiteral("Data1"));

    auto etiquette = [](QWidget* parent, const char* nom, const QString& texte = QString()) {
        auto* l = new QLabel(texte, parent);
        l->setObjectName(QString::fromLatin1(nom));
        return l;
    };
    // Frames get a white title colour, which their children share unless given colours of their
    // own.
    auto cadre = [](QWidget* parent, const char* nom, const QString& titre) {
        auto* g = new QGroupBox(titre, parent);
        g->setObjectName(QString::fromLatin1(nom));
        couleurTexte(g, Qt::white);
        return g;
    };
    // The ATA and page boxes: plain text, so a value is never read as markup, elided by
    // CaseElidee, centred in a box on white.
    auto boite = [](QWidget* parent, const char* nom) {
        auto* l = new CaseElidee(parent);
        l->setTextFormat(Qt::PlainText);
        l->setObjectName(QString::fromLatin1(nom));
        l->setFrameShape(QFrame::Box);
        l->setAlignment(Qt::AlignCenter);
        l->setFont(police(QStringLiteral("Arial"), 15.75, true));
        couleurFond(l, Qt::white);
        couleurTexte(l, Qt::black);
        return l;
    };
    // Icons are standard style pixmaps of 480 twips, stretched to the label's size.
    auto icone = [&fenetre](QLabel* l, QStyle::StandardPixmap p) {
        l->setPixmap(fenetre.style()->standardIcon(p).pixmap(Twips::versPixels(QSize(480, 480))));
        l->setScaledContents(true);
    };

    c.Picture1 = new BarreEtapes(c.Fond);
    c.Picture1->setObjectName(QStringLiteral("Picture1"));
    // The AE mark sits inside the progress bar, sized to its text since no rectangle places it,
    // and starts hidden.
    c.LabErr = etiquette(c.Picture1, "LabErr", QStringLiteral("AE"));
    c.LabErr->setFont(police(QStringLiteral("Arial"), 13.5, true));
    couleurTexte(c.LabErr, Qt::red);
    c.LabErr->adjustSize();
    c.LabErr->hide();

    // The margin box has no frame, gets the filter on its own, being outside the list below, and
    // starts hidden.
    c.TMarge = new QLineEdit(c.Fond);
    c.TMarge->setObjectName(QStringLiteral("TMarge"));
    c.TMarge->setFrame(false);
    c.TMarge->installEventFilter(filtre);
    c.TMarge->hide();

    c.Text1 = new QTextEdit(c.Fond);
    c.Text1->setObjectName(QStringLiteral("Text1"));
    c.Text1->setAcceptRichText(true);
    // A dynamic property Tag starts as an empty string, so a later read gives a string rather than
    // an invalid QVariant.
    c.Text1->setProperty("Tag", QString());

    c.Label3 = etiquette(c.Fond, "Label3");
    // Label3, like Label4 below, lets what lies under it show through.
    c.Label3->setAttribute(Qt::WA_TranslucentBackground);
    couleurTexte(c.Label3, Qt::white);

    c.Frame1 = cadre(c.Fond, "Frame1", QStringLiteral("Vue Actuelle"));
    c.Label1 = etiquette(c.Frame1, "Label1", QStringLiteral("Ata"));
    c.AtaL = boite(c.Frame1, "AtaL");
    c.Label2 = etiquette(c.Frame1, "Label2", QStringLiteral("Page"));
    c.LabNumPage = boite(c.Frame1, "LabNumPage");
    for (QLabel* l : {c.Label1, c.Label2})
        couleurTexte(l, Qt::white);
    for (int i = 0; i < 2; ++i) {
        c.PM[i] = new QLabel(c.Frame1);
        c.PM[i]->setObjectName(QStringLiteral("PM(%1)").arg(i));
        // PM(0), the larger step, shows an up arrow and PM(1), the smaller, a down one.
        icone(c.PM[i], i == 0 ? QStyle::SP_ArrowUp : QStyle::SP_ArrowDown);
    }
    c.Lman = etiquette(c.Frame1, "Lman", QStringLiteral("M"));
    c.Lman->setFont(police(QStringLiteral("Arial"), 24, true));
    couleurTexte(c.Lman, CouleurBGR::versQColor(0x0080FF));
    c.Lman->hide();
    c.Image1 = etiquette(c.Frame1, "Image1");
    icone(c.Image1, QStyle::SP_DriveNetIcon);
    // Lman and Image1 start hidden, while the local-disk Image2 and the timing picture Image4
    // show.
    c.Image1->hide();
    c.Image2 = etiquette(c.Frame1, "Image2");
    icone(c.Image2, QStyle::SP_DriveHDIcon);
    c.Image4 = etiquette(c.Frame1, "Image4");
    icone(c.Image4, QStyle::SP_FileDialogDetailedView);
    c.Image4->setToolTip(QStringLiteral("Cliquer pour configurer le suivi"));
    c.Label4 = etiquette(c.Frame1, "Label4");
    c.Label4->setAttribute(Qt::WA_TranslucentBackground);

    // The ATA box holds the four characters of the longest ATA code, the
    // page box the five of a photo's name ("P0101"), without cutting one.
    const QStringList cinq = {QStringLiteral("P8888"), QStringLiteral("V8888")};
    dispo.agrandirCases(
        DispositionInstructeur::tailleTexte(c.AtaL->font(), c.AtaL->frameWidth(), {QStringLiteral("8888")}),
        DispositionInstructeur::tailleTexte(c.LabNumPage->font(), c.LabNumPage->frameWidth(), cinq));
    // The lowest title bottom among the given titles lets the layout move Frame1's contents below
    // it.
    dispo.degagerTitreVue(ControlesConsole::basDuTitreLePlusHaut(c.Frame1, {QStringLiteral("Vue Actuelle")}));
    const QMargins contenu = c.Frame1->contentsMargins();
    // degagerJauge gets the gauge's bounds with Frame1's top and bottom content margins converted
    // to twips.
    dispo.degagerJauge(JaugeTiming::Haut, JaugeTiming::Bas, Twips::depuisPixels(contenu.top()),
                       Twips::depuisPixels(contenu.bottom()));
    // These rectangles are read only now, after the three adjustments above.
    placer(c.Label1, dispo.label1);
    placer(c.AtaL, dispo.atal);
    placer(c.Label2, dispo.label2);
    placer(c.LabNumPage, dispo.labNumPage);
    // The font buttons, Label4 and Image4 keep fixed rectangles; the other Frame1 controls take
    // the layout's.
    placer(c.PM[0], {3045, 180, 480, 480});
    placer(c.PM[1], {3045, 600, 480, 480});
    placer(c.Lman, dispo.lman);
    placer(c.Label4, {60, 135, 1920, 855});
    placer(c.Image1, dispo.image1);
    placer(c.Image2, dispo.image2);
    placer(c.Image4, {3990, 360, 480, 480});
    // Label4 is raised over the other Frame1 controls, so it lies on top where they overlap.
    c.Label4->raise();

    c.Frame3 = cadre(c.Fond, "Frame3", QStringLiteral("Prochaine vue"));
    c.Image3 = etiquette(c.Frame3, "Image3");
    c.Image3->setScaledContents(true);
    c.Image3->setFrameShape(QFrame::Box);
    // The longest of the frame's titles sets where its contents start.
    dispo.degagerTitre(ControlesConsole::basDuTitreLePlusHaut(
        c.Frame3, {QStringLiteral("Mise à Jour Base de données."), QStringLiteral("Prochaine vue")}));
    // Image3's rectangle is read after degagerTitre.
    placer(c.Image3, dispo.image3);
    c.LabFin = etiquette(c.Frame3, "LabFin", QStringLiteral("C'est FINI !"));
    c.LabFin->setFont(police(QStringLiteral("Arial"), 24, true));
    c.LabFin->setAlignment(Qt::AlignCenter);
    couleurTexte(c.LabFin, Qt::red);
    placer(c.LabFin, dispo.labFin);
    // The end text and the web icon start hidden.
    c.LabFin->hide();
    c.Iweb = etiquette(c.Frame3, "Iweb");
    icone(c.Iweb, QStyle::SP_DriveNetIcon);
    placer(c.Iweb, dispo.iweb);
    c.Iweb->hide();
    c.Text4 = new QPlainTextEdit(c.Frame3);
    c.Text4->setObjectName(QStringLiteral("Text4"));
    c.Text4->setFont(police(QStringLiteral("Arial"), 12, true));
    // The pad keeps its vertical scroll bar shown at all times and starts hidden.
    c.Text4->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The frame's white caption colour must not reach the pad's text.
    ControlesConsole::noirSurBlanc(c.Text4);
    placer(c.Text4, dispo.text4);
    c.Text4->hide();
    c.Command4 = new QPushButton(QStringLiteral("Envoyer"), c.Frame3);
    c.Command4->setObjectName(QStringLiteral("Command4"));
    c.Command4->setFont(police(QStringLiteral("Arial"), 14.25, true));
    // The send button is measured from its own text and font with a frame of 2 before the layout
    // gives its rectangle.
    dispo.agrandirEnvoi(DispositionInstructeur::tailleTexte(c.Command4->font(), 2, {c.Command4->text()}));
    placer(c.Text4, dispo.text4);
    c.Command4->hide();
    c.Text2 = new QLineEdit(c.Frame3);
    c.Text2->setObjectName(QStringLiteral("Text2"));
    c.Text2->setAlignment(Qt::AlignCenter);
    c.Text2->setFont(police(QStringLiteral("Arial"), 13.5, true));

    c.Frame4 = cadre(c.Fond, "Frame4", QStringLiteral("Prochaine vue"));
    c.Text3 = new QLineEdit(c.Frame4);
    c.Text3->setObjectName(QStringLiteral("Text3"));
    c.Text3->setAlignment(Qt::AlignCenter);
    c.Text3->setFont(police(QStringLiteral("Arial"), 24, true));
    // The next entry's boxes hold a photo's name as the page box does.
    dispo.agrandirBoitesSuivantes(DispositionInstructeur::tailleTexte(c.Text2->font(), 4, cinq),
                                  DispositionInstructeur::tailleTexte(c.Text3->font(), 4, cinq));
    // Text2, Command4 and Text3 are placed only after agrandirBoitesSuivantes, the last adjustment
    // measuring fonts.
    placer(c.Text2, dispo.text2);
    placer(c.Command4, dispo.command4);
    placer(c.Text3, dispo.text3);
    // The small frame starts hidden, so the large Prochaine vue frame shows first.
    c.Frame4->hide();

    // The diagnostics panel gets its place from disposer only.
    c.Frame2 = new PanneauDiagnostic(c.Fond);

    c.File1 = new ListeFichiers(c.Fond);
    c.File1->setObjectName(QStringLiteral("File1"));
    // File1 lists the files matching Text*.mdb and stays hidden at a fixed rectangle.
    c.File1->setMotif(QStringLiteral("Text*.mdb"));
    placer(c.File1, {10, 675, 1305, 1260});
    c.File1->hide();

    // The filter gets both Text1 and its viewport, since a QTextEdit's mouse events go to the
    // viewport while its keys go to Text1.
    for (QWidget* w : std::initializer_list<QWidget*>{c.Fond, c.Image3, c.Image4, c.Label4, c.Text1, c.Text1->viewport(),
                                                      c.Text2, c.Text3, c.Text4})
        w->installEventFilter(filtre);

    // disposer places the layout's other rectangles, then sets the window's minimum size.
    disposer(c, dispo);
}

void ConstructionInstructeur::menus(Instructeur& fenetre, UtilisateursInstructeur& utilisateurs,
                                    ControlesInstructeur& c)
{
    // An entry named `nom`, connected to `action` of `cible` when there is one.
    auto entree = [](QMenu* menu, const char* nom, const QString& texte, auto* cible, auto action) {
        auto* a = menu->addAction(texte);
        a->setObjectName(QString::fromLatin1(nom));
        // When nullptr is passed as the action, the entry is left unconnected here, as for Mmanuel
        // and the three Notes entries.
        if constexpr (!std::is_null_pointer_v<decltype(action)>)
            QObject::connect(a, &QAction::triggered, cible, action);
        return a;
    };
    QMenuBar* barre = fenetre.menuBar();

    c.Mfich = barre->addMenu(QStringLiteral("&Fichiers"));
    c.Mfich->setObjectName(QStringLiteral("Mfich"));
    // The file menu calls Mfich_Click each time it is about to show.
    QObject::connect(c.Mfich, &QMenu::aboutToShow, &utilisateurs, &UtilisateursInstructeur::Mfich_Click);
    c.MbdLoc = entree(c.Mfich, "MbdLoc", QStringLiteral("Base de donnée sur disque local"), &utilisateurs,
                      &UtilisateursInstructeur::OuvrirBaseLocale);
    c.MbdRes = entree(c.Mfich, "MbdRes", QStringLiteral("Base de donnée sur réseau"), &utilisateurs,
                      &UtilisateursInstructeur::OuvrirBaseReseau);
    // The local and network entries are checkable, the local one checked at start.
    for (QAction* a : {c.MbdLoc, c.MbdRes})
        a->setCheckable(true);
    c.MbdLoc->setChecked(true);
    c.MBdCh = entree(c.Mfich, "MBdCh", QStringLiteral("Changer de base de donnée"), &utilisateurs,
                     &UtilisateursInstructeur::OublierBase);
    c.Mfich->addSeparator();
    c.NVERIFBASE = entree(c.Mfich, "NVERIFBASE", QStringLiteral("Vérifier si la base est à jour..."), &fenetre,
                          &Instructeur::VerifierBase);
    c.MMAJ = entree(c.Mfich, "MMAJ", QStringLiteral("&Mise à jour base de donnée"), &fenetre, &Instructeur::MMAJ_Click);
    // The update entry is built but hidden.
    c.MMAJ->setVisible(false);
    c.Mfich->addSeparator();
    c.Minst = entree(c.Mfich, "Minst", QStringLiteral("&Fichier télécommande"), &fenetre, &Instructeur::Minst_Click);
    c.Mc = entree(c.Mfich, "Mc", QStringLiteral("&Chemin des vues"), &fenetre, &Instructeur::Mc_Click);
    c.Mmanuel = entree(c.Mfich, "Mmanuel", QStringLiteral("Mode Manuel"), &fenetre, nullptr);
    c.Mmanuel->setCheckable(true);
    c.Mcouleur = c.Mfich->addMenu(QStringLiteral("Couleurs"));
    c.Mcouleur->setObjectName(QStringLiteral("Mcouleur"));
    c.McouleurF = entree(c.Mcouleur, "McouleurF", QStringLiteral("Couleur du fond"), &fenetre,
                         &Instructeur::McouleurF_Click);
    c.McouleurB = entree(c.Mcouleur, "McouleurB", QStringLiteral("Couleur de la barre de progression"), &fenetre,
                         &Instructeur::McouleurB_Click);
    c.Mmarge = c.Mfich->addMenu(QStringLiteral("Marges"));
    c.Mmarge->setObjectName(QStringLiteral("Mmarge"));
    c.MargePlus = entree(c.Mmarge, "MargePlus", QStringLiteral("Plus"), &fenetre, &Instructeur::MargePlus_Click);
    c.MargeMoins = entree(c.Mmarge, "MargeMoins", QStringLiteral("Moins"), &fenetre, &Instructeur::MargeMoins_Click);
    c.Minfo = entree(c.Mfich, "Minfo", QStringLiteral("Position idéale dans barre de progression"), &fenetre,
                     &Instructeur::Minfo_Click);
    c.Minfo->setCheckable(true);
    c.Mabout = entree(c.Mfich, "Mabout", QStringLiteral("&A Propos"), &fenetre, &Instructeur::Mabout_Click);
    c.MAIDE = entree(c.Mfich, "MAIDE", QStringLiteral("Aide"), &fenetre, &Instructeur::MAIDE_Click);
    c.Mreset = entree(c.Mfich, "Mreset", QStringLiteral("Reset"), &fenetre, &Instructeur::Mreset_Click);

    c.Mnotes = barre->addMenu(QStringLiteral("&Notes"));
    c.Mnotes->setObjectName(QStringLiteral("Mnotes"));
    c.MnoteInser = entree(c.Mnotes, "MnoteInser", QStringLiteral("Insérer une note (N)"), &fenetre, nullptr);
    c.MnotesVoir = entree(c.Mnotes, "MnotesVoir", QStringLiteral("Voir les notes"), &fenetre, nullptr);
    c.Mnotes->addSeparator();
    c.MnotesEffac = entree(c.Mnotes, "MnotesEffac", QStringLiteral("Effacer les notes"), &fenetre, nullptr);

    c.Mutil = barre->addMenu(QStringLiteral("&Utilisateurs"));
    c.Mutil->setObjectName(QStringLiteral("Mutil"));
    QObject::connect(c.Mutil, &QMenu::aboutToShow, &utilisateurs, &UtilisateursInstructeur::Mutil_Click);
    for (int n = 1; n <= UtilisateursConsole::NombreMax; ++n) {
        // One entry per user number, the first titled U1 and the rest untitled, all checkable.
        c.Util[n] = c.Mutil->addAction(n == 1 ? QStringLiteral("U1") : QString());
        c.Util[n]->setObjectName(QStringLiteral("Util(%1)").arg(n));
        c.Util[n]->setCheckable(true);
        // n is captured by value, so each entry calls Util_Click with its own number; the
        // connection ends with the user handler, which the lambda also holds by reference.
        QObject::connect(c.Util[n], &QAction::triggered, &utilisateurs,
                         [&utilisateurs, n] { utilisateurs.Util_Click(n); });
    }
    QAction* rien = c.Mutil->addSeparator();
    rien->setObjectName(QStringLiteral("Mrien"));
    // Configuration des Utilisateurs is a submenu after the user entries, holding the automatic
    // and manual configurations.
    c.MenuPresent = c.Mutil->addMenu(QStringLiteral("Configuration des Utilisateurs"));
    c.MenuPresent->setObjectName(QStringLiteral("MenuPresent"));
    c.Mconfigauto = entree(c.MenuPresent, "Mconfigauto", QStringLiteral("Configuration Automatique"), &utilisateurs,
                           &UtilisateursInstructeur::Mconfigauto_Click);
    c.UtilConfig = entree(c.MenuPresent, "UtilConfig", QStringLiteral("Configuration Manuelle"), &utilisateurs,
                          &UtilisateursInstructeur::UtilConfig_Click);

    // Quitter is an action on the menu bar itself, with no menu.
    c.Mquitter = barre->addAction(QStringLiteral("&Quitter"));
    c.Mquitter->setObjectName(QStringLiteral("Mquitter"));
    QObject::connect(c.Mquitter, &QAction::triggered, &fenetre, &Instructeur::Mquitter_Click);
}

void ConstructionInstructeur::disposer(const ControlesInstructeur& c, const DispositionInstructeur& dispo)
{
    // Places the layout-driven parts again; Frame1's contents, Text3 and File1 keep the places
    // controles gave them.
    placer(c.Picture1, dispo.picture1);
    placer(c.TMarge, dispo.tMarge);
    placer(c.Text1, dispo.text1);
    placer(c.Label3, dispo.label3);
    // Label3's font size comes from the layout, as its rectangle does.
    c.Label3->setFont(police(QStringLiteral("Arial"), dispo.policeLabel3, true));
    placer(c.Frame1, dispo.frame1);
    placer(c.Frame2, dispo.frame2);
    placer(c.Frame3, dispo.frame3);
    placer(c.Frame4, dispo.frame4);
    placer(c.Image3, dispo.image3);
    placer(c.Text4, dispo.text4);
    placer(c.Command4, dispo.command4);
    placer(c.Text2, dispo.text2);
    placer(c.LabFin, dispo.labFin);
    placer(c.Iweb, dispo.iweb);
    // The window shrinks no further than every panel allows.
    c.Fond->setMinimumSize(Twips::versPixels(dispo.minimum));
}
