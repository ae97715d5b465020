/*
 * Builds and runs the settings and exit dialog. The constructor lays out the widgets, builds the
 * trainee panel and the break editor, then loads each control from the host's state. Most controls
 * act on the host at once and then call revenir, which selects the way back to the course and
 * focuses "Go...". The focus, web and sound boxes are only copied into the options by
 * Command1_Click. That method is the single way out: Esc reaches it through reject, and it either
 * runs the exit callback that keeps the page or closes the dialog.
 */
#include "Quitter.h"
#include "Bip.h"
#include "CarteLecteurs.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "HoteFenetres.h"
#include "HoteQuitter.h"
#include "IconesLecteur.h"
#include "LienConsole.h"
#include "EditeurPauses.h"
#include "Pauses.h"
#include "PointeursVue.h"
#include "ReglagesRegistre.h"
#include "ReglagesVuzaz.h"
#include "ServeurVuzaz.h"
#include "TexteBrut.h"
#include "Twips.h"
#include "ZoneStagiaires.h"
#include "frmSplash.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
// The last pointer chosen (1 to 11), kept while the program runs; 0 at start.
int& IndexI()
{
    // A function-local static, so the counter outlives each dialog and is shared by every dialog
    // built while the program runs; it starts at 0, so the first click always gives picture 1,
    // whatever pointer the view already uses.
    static int index = 0;
    return index;
}

// A check box that changes on the press of any mouse button, not on the
// release, and then tells so.
class CaseAppuyee : public QCheckBox {
public:
    using QCheckBox::QCheckBox;
    std::function<void()> appuyee;

protected:
    // The box toggles here and reports it, and the release is swallowed below. QCheckBox's own
    // toggle on release never runs, so one click changes the box once, and the mouse never emits
    // clicked.
    void mousePressEvent(QMouseEvent* evenement) override
    {
        evenement->accept();
        setChecked(!isChecked());
        // The callback is optional: with none set, the press only toggles the box.
        if (appuyee)
            appuyee();
    }
    void mouseReleaseEvent(QMouseEvent* evenement) override { evenement->accept(); }
    void mouseMoveEvent(QMouseEvent* evenement) override { evenement->accept(); }
};

// Whether the folder and the file (when there is one) take writing: the
// owner may write them, as the settings store judges its own file.
bool inscriptible(const QString& natif)
{
    const QFileInfo fichier(natif);
    const QFileInfo dossier(fichier.absolutePath());
    // Both tests must pass: the owner write bit in the permissions and the process's own write
    // access.
    auto ecrit = [](const QFileInfo& i) { return (i.permissions() & QFileDevice::WriteOwner) && i.isWritable(); };
    if (!dossier.isDir() || !ecrit(dossier))
        return false;
    // A file that does not exist yet only needs the writable folder; an existing path must be a
    // regular file that takes writing itself, so a folder chosen as the file is refused.
    return !fichier.exists() || (fichier.isFile() && ecrit(fichier));
}
}

Quitter::Quitter(HoteFenetres& m, HoteQuitter& hote, HoteStagiaires& stagiaires, Sortie sortie)
    : FenetreLecteur(m, QStringLiteral("Quitter"), false, true)
    , m_hote(hote)
    , m_sortie(std::move(sortie))
{
    setWindowTitle(QStringLiteral("Configuration, Sortie..."));
    // Without a close button, the only ways out are "Go..." and Esc, and both end in
    // Command1_Click.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // The trainee area calls revenir after its own changes, as the other controls of the dialog
    // do.
    zoneStagiaires = new ZoneStagiaires(hote, stagiaires, [this] { revenir(); }, this);
    // Check2 points at the trainee area's own box, not at a separate widget.
    Check2 = zoneStagiaires->Check2;
    construire();
    // Frame1 is created after every other child, and Qt stacks later siblings above earlier ones,
    // so the editor covers the dialog when it opens.
    construireFrame3();
    // The break-hours editor, over the dialog while it is open; after its
    // "OK" the way back to the course is chosen again.
    Frame1 = new EditeurPauses(this, hote.heuresPauses());
    Frame1->setObjectName(QStringLiteral("Frame1"));
    connect(Frame1, &EditeurPauses::ferme, this, [this] {
        Option3->setChecked(true);
        Command1->setFocus(Qt::OtherFocusReason);
    });

    // The load.
    Bip(m_hote.options(), 3);
    CReseau->setEnabled(m_hote.lienConsole().actif());
    Photo->setChecked(m_hote.photosAffichees());
    const Pauses& p = m_hote.heuresPauses();
    // Only when all four breaks are already done does the reminder box start unchecked; one break
    // still to come keeps it checked.
    if (p.faite(Pauses::Matin) && p.faite(Pauses::Dejeuner) && p.faite(Pauses::Soir) && p.faite(Pauses::Depart))
        Check1->setChecked(false);
    // With no main window, the dialog gets an empty icon.
    setWindowIcon(m.fenetre() ? m.fenetre()->windowIcon() : QIcon());
    // Leaving while keeping the page needs a course path; with an empty path Option2 stays
    // disabled.
    Option2->setEnabled(!m_hote.cheminVues().isEmpty());
    Curseur[0]->setPixmap(PointeursVue::imageDe(m_hote.pointeurVue()));
    const ReglagesVuzaz& o = m_hote.options();
    Check3->setChecked(o.gardeFocus);
    Check4->setChecked(o.imageWeb);
    Check5->setChecked(o.jouerSons);
    // With no course to keep, "Go..." goes back to it.
    (Option2->isEnabled() ? Option2 : Option3)->setChecked(true);
    zoneStagiaires->LabSalle->setText(o.salle);
    // The classroom comes from the settings: shown as it is.
    TexteBrut::etiquettes(this);
}

void Quitter::construire()
{
    // Each widget gets an object name and, when the text is not empty, a tooltip.
    auto nommer = [](QWidget* w, const QString& nom, const QString& bulle = QString()) {
        w->setObjectName(nom);
        if (!bulle.isEmpty())
            w->setToolTip(bulle);
    };
    auto coche = [&](QCheckBox*& c, const QString& nom, const QString& texte, const QString& bulle) {
        c = new QCheckBox(texte, this);
        nommer(c, nom, bulle);
    };
    auto bouton = [&](QPushButton*& b, const QString& nom, const QString& texte, const QString& bulle) {
        b = new QPushButton(texte, this);
        nommer(b, nom, bulle);
        // Only Command1 may be the default button, so Enter always means "Go..." whatever button
        // had the focus.
        b->setAutoDefault(false);
    };

    // The two ways out, framed.
    Shape1[1] = new QFrame(this);
    Shape1[0] = new QFrame(this);
    for (int i = 0; i < 2; ++i) {
        nommer(Shape1[i], QStringLiteral("Shape1(%1)").arg(i));
        // The parentheses in the object name are escaped because the stylesheet's ID selector
        // would otherwise read them as syntax, and the frame would get no border.
        Shape1[i]->setStyleSheet(QStringLiteral("QFrame#Shape1\\(%1\\) { border: 2px solid #000080; "
                                                "border-radius: 8px; }")
                                     .arg(i));
    }
    auto* sorties = new QVBoxLayout(Shape1[1]);
    Option2 = new QRadioButton(QStringLiteral("Quitter en &Conservant la page en memoire."), Shape1[1]);
    nommer(Option2, QStringLiteral("Option2"), QStringLiteral("Bye bye..."));
    Option3 = new QRadioButton(QStringLiteral("&Revenir au programme"), Shape1[1]);
    nommer(Option3, QStringLiteral("Option3"), QStringLiteral("Ben faut savoir..."));
    Command1 = new QPushButton(QStringLiteral("Go..."), Shape1[1]);
    nommer(Command1, QStringLiteral("Command1"), QStringLiteral("Go..."));
    Command1->setDefault(true);
    sorties->addWidget(Option2);
    sorties->addWidget(Option3);
    sorties->addWidget(Command1, 0, Qt::AlignRight);
    connect(Command1, &QPushButton::clicked, this, &Quitter::Command1_Click);
    // Choosing a way out moves the focus to "Go..." so that Enter confirms it.
    for (QRadioButton* o : {Option2, Option3})
        connect(o, &QRadioButton::clicked, this, [this] { Command1->setFocus(); });

    coche(Check4, QStringLiteral("Check4"), QStringLiteral("Chercher l'image sur le web si absente en local."),
          QStringLiteral("Si la vue n'existe pas sur le PC, ira la chercher sur le web."));
    bouton(Command7, QStringLiteral("Command7"), QStringLiteral("Adresse site"), QString());
    coche(Photo, QStringLiteral("Photo"), QStringLiteral("Afficher les &Photos et lancer les programmes."), QString());
    // Checked here only as a starting value; the constructor then sets it from the host.
    Photo->setChecked(true);
    auto* pauses = new CaseAppuyee(QStringLiteral("Messages pour les pauses et à la fin des cours."), this);
    pauses->appuyee = [this] { Check1_MouseDown(); };
    // Check1 is kept as a plain QCheckBox pointer; its press behaviour comes from CaseAppuyee.
    Check1 = pauses;
    nommer(Check1, QStringLiteral("Check1"), QStringLiteral("Affiche un message aux heures prevues."));
    Check1->setChecked(true);
    coche(Check3, QStringLiteral("Check3"), QStringLiteral("Forcer le programme à garder le focus."),
          QStringLiteral("Utile sur certains PC ou le Focus revient toujours au programme Instructeur, ce qui "
                         "interdit le travail avec le clavier."));
    coche(Check5, QStringLiteral("Check5"), QStringLiteral("Jouer les sons."), QStringLiteral("Les ptits bruits..."));
    bouton(Command2, QStringLiteral("Command2"), QStringLiteral("Heures de pauses"),
           QStringLiteral("Heures auxquelles doivent apparaitre un message (pauses, repas, délivrance)"));
    bouton(Command6, QStringLiteral("Command6"), QStringLiteral("Activer le Timing"),
           QStringLiteral("Affichage sur Ecran de projection, pour aider l'instructeur à gérer sa position "
                          "temporelle pendant un cours."));
    bouton(CReseau, QStringLiteral("CReseau"), QStringLiteral("Blocage réseau"),
           QStringLiteral("Deconnexion du reseau. (En cas de lenteur exagérée de celui-ci... les écrans stagiaires "
                          "et l'écran instructeur cesseront de fonctionner)."));
    bouton(Command4, QStringLiteral("Command4"), QStringLiteral("Télécommande"),
           QStringLiteral("Fichier Télécommande écran instructeur"));
    bouton(AP, QStringLiteral("AP"), QStringLiteral("A Propos"), QString());
    Label1_0 = new QLabel(QStringLiteral("Cliquer sur le curseur pour modifier son aspect"), this);
    nommer(Label1_0, QStringLiteral("Label1(0)"));
    Label1_0->setWordWrap(true);
    // Twelve labels: index 0 is the pointer in use, 1 to 11 hold the pictures of PointeursVue,
    // numbered the same way.
    for (int i = 0; i < 12; ++i) {
        Curseur[i] = new QLabel(this);
        nommer(Curseur[i], QStringLiteral("Curseur(%1)").arg(i));
        Curseur[i]->setFixedSize(36, 36);
        Curseur[i]->setAlignment(Qt::AlignCenter);
        if (i > 0) {
            // Offered, out of sight.
            Curseur[i]->setPixmap(PointeursVue::image(i));
            Curseur[i]->hide();
        }
    }
    // Only Curseur(0) takes clicks; the hidden ones are never filtered.
    Curseur[0]->installEventFilter(this);
    Curseur[0]->setFrameShape(QFrame::Box);

    // These three boxes only select the way back; their values reach the options in
    // Command1_Click.
    connect(Check3, &QCheckBox::clicked, this, &Quitter::revenir);
    connect(Check4, &QCheckBox::clicked, this, &Quitter::revenir);
    connect(Check5, &QCheckBox::clicked, this, &Quitter::revenir);
    // The keyboard's space changes the box as a press of the mouse does.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_MouseDown(); });
    // Unlike the three boxes above, the photos setting goes to the host at once.
    connect(Photo, &QCheckBox::clicked, this, [this](bool coche) {
        m_hote.definirPhotos(coche);
        revenir();
    });
    // The block turns the link off at once and disables its own button; only a remote-control
    // choice (Command4) turns it on again.
    connect(CReseau, &QPushButton::clicked, this, [this] {
        m_hote.lienConsole().definirActif(false);
        CReseau->setEnabled(false);
        revenir();
    });
    connect(Command4, &QPushButton::clicked, this, &Quitter::Command4_Click);
    connect(Command7, &QPushButton::clicked, this, &Quitter::Command7_Click);
    connect(Command6, &QPushButton::clicked, this, [this] {
        Option3->setChecked(true);
        m_hote.ouvrirTiming();
    });
    connect(AP, &QPushButton::clicked, this, &Quitter::AP_Click);
    connect(Command2, &QPushButton::clicked, this, &Quitter::ouvrirEditeurPauses);

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Shape1[1]);
    for (QWidget* w : std::initializer_list<QWidget*>{Check4, Photo, Check1, Check3, Check5})
        gauche->addWidget(w);
    auto* boutons = new QGridLayout;
    boutons->addWidget(Command7, 0, 0);
    boutons->addWidget(AP, 0, 1);
    boutons->addWidget(Command2, 1, 0);
    boutons->addWidget(Command6, 1, 1);
    boutons->addWidget(CReseau, 2, 0);
    boutons->addWidget(Command4, 2, 1);
    gauche->addLayout(boutons);
    auto* pointeur = new QHBoxLayout;
    pointeur->addWidget(Label1_0, 1);
    pointeur->addWidget(Curseur[0]);
    gauche->addLayout(pointeur);
    gauche->addStretch(1);

    auto* zone = new QVBoxLayout(Shape1[0]);
    zone->addWidget(zoneStagiaires);

    auto* rangee = new QHBoxLayout(this);
    rangee->addLayout(gauche, 3);
    rangee->addWidget(Shape1[0], 2);
    // The dialog is at least 6315 by 4965 twips, or larger when its layout needs more.
    resize(sizeHint().expandedTo(Twips::versPixels(QSize(6315, 4965))));
}

void Quitter::construireFrame3()
{
    // The trainee screens' panel, out of sight until key S brings it.
    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setAutoFillBackground(true);
    QPalette blanc = Frame3->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    Frame3->setPalette(blanc);
    // A left edge of 10000 twips and a negative top put the panel outside the dialog's visible
    // area.
    Frame3->setGeometry(Twips::versPixels(10000, -555, 7020, 5805));
    Image2 = new QLabel(Frame3);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(Twips::versPixels(1470, 1050, 3510, 3510));
    Image2->setPixmap(IconesLecteur::stagiaires(Image2->width()));
    // The red cross over the picture, one line each way.
    const QRect croix = Twips::versPixels(1470, 1050, 3510, 3510);
    auto ligne = [&](QLabel*& l, const char* nom, bool montante) {
        QPixmap p(croix.size());
        p.fill(Qt::transparent);
        QPainter g(&p);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(QColor(255, 0, 0), 3));
        if (montante)
            g.drawLine(0, p.height() - 1, p.width() - 1, 0);
        else
            g.drawLine(0, 0, p.width() - 1, p.height() - 1);
        // The painter is ended before the pixmap is copied into the label.
        g.end();
        l = new QLabel(Frame3);
        l->setObjectName(QString::fromLatin1(nom));
        l->setGeometry(croix);
        l->setPixmap(p);
    };
    ligne(Line1, "Line1", true);
    ligne(Line2, "Line2", false);
}

void Quitter::montrer()
{
    show();
    raise();
    activateWindow();
    // The dialog's focus widget: it has the keyboard as soon as the dialog
    // is active.
    Command1->setFocus();
}

void Quitter::revenir()
{
    Option3->setChecked(true);
    Command1->setFocus();
}

bool Quitter::eventFilter(QObject* objet, QEvent* evenement)
{
    // A double-click arrives as a second press of type MouseButtonDblClick, so two quick clicks
    // still advance the pointer twice.
    if (objet == Curseur[0]
        && (evenement->type() == QEvent::MouseButtonPress || evenement->type() == QEvent::MouseButtonDblClick)) {
        ChangeCurseur();
        // Returning true keeps the label from seeing the press.
        return true;
    }
    return FenetreLecteur::eventFilter(objet, evenement);
}

void Quitter::ChangeCurseur()
{
    int& i = IndexI();
    // Steps 0 → 1, 1 → 2, …, 10 → 11, then 11 → 1, so the value stays within 1 to 11 after the
    // first click.
    i = i >= PointeursVue::nombre ? 1 : i + 1;
    Curseur[0]->setPixmap(PointeursVue::image(i));
    Option3->setChecked(true);
    // The new pointer goes to the host at once; "Go..." is not needed for it.
    m_hote.definirPointeurVue(PointeursVue::pointeur(i));
}

void Quitter::Check1_MouseDown()
{
    // On: the hours as stored, each break already past marked done; off:
    // every break marked done.
    Frame1->basculerRappels(Check1->isChecked());
    revenir();
}

void Quitter::ouvrirEditeurPauses()
{
    Frame1->ouvrir();
}

void Quitter::Command4_Click()
{
    const QString app = DossierProgramme::nomApplication();
    ReglagesRegistre& r = ReglagesRegistre::courant();
    const QString nom = QStringLiteral("Instructeur.txt");
    const QString stocke = r.LitReglage(app, QStringLiteral("Chemin"), QStringLiteral("TeleInst"), QStringLiteral("C:\\"));
    // The folder of the stored file when it bears the usual name.
    const QString dossier = stocke.size() >= nom.size() ? versNatif(stocke.chopped(nom.size())) : QString();
    const QString depart = (dossier.isEmpty() ? DossierProgramme::natif() : dossier) + u'/' + nom;
    Dialogues& d = Dialogues::courant();
    const QString choisi =
        d.enregistrerFichier(this, QString(), depart, QStringLiteral("(*.txt)|*.txt|Fichiers texte"));
    const QPointer<Quitter> garde(this);
    if (!garde)
        return;
    if (!choisi.isEmpty()) {
        // versWindows returns an empty text for a path on no classroom drive, and that case is
        // refused below.
        const QString windows = versWindows(choisi);
        const QString enCours = m_hote.lienConsole().chemin();
        QString refus;
        if (windows.isEmpty())
            refus = QStringLiteral("« %1 » n'est sur aucun lecteur de la classe : le fichier télécommande reste "
                                   "« %2 ».")
                        .arg(choisi, enCours);
        else if (!inscriptible(choisi))
            refus = QStringLiteral("Impossible d'écrire dans « %1 » : le fichier télécommande reste « %2 ».")
                        .arg(windows, enCours);
        // On a refusal the path and the link's state stay untouched, and the method returns before
        // the link is turned on.
        if (!refus.isEmpty()) {
            d.message(this, refus, QStringLiteral("Télécommande"), Dialogues::Icone::Exclamation);
            revenir();
            return;
        }
        // The stored setting, the options and the link all receive the same Windows path, so they
        // agree.
        r.EcritReglage(app, QStringLiteral("Chemin"), QStringLiteral("TeleInst"), windows);
        m_hote.options().teleInst = windows;
        m_hote.lienConsole().definirChemin(windows);
    }
    // The link on again, on the file chosen or the one in use.
    m_hote.lienConsole().definirActif(true);
    CReseau->setEnabled(true);
    revenir();
}

void Quitter::Command7_Click()
{
    ReglagesVuzaz& o = m_hote.options();
    const std::optional<QString> adresse = Dialogues::courant().saisie(
        this, QStringLiteral("Adresse du site (par défaut = ") + ReglagesVuzaz::siteParDefaut()
                  + QStringLiteral(") Attention à la casse !"),
        QStringLiteral("Acces Web"), o.site);
    // A cancelled or empty answer keeps the old address and writes nothing.
    if (adresse && !adresse->isEmpty()) {
        o.site = *adresse;
        // The address is stored under the server's section and key, not under "Configuration".
        ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), ServeurVuzaz::sectionConfiguration,
                                                 ServeurVuzaz::cleSite, o.site);
    }
    revenir();
}

void Quitter::AP_Click()
{
    auto* apropos = new frmSplash(m_principale, this, nullptr);
    apropos->aPropos();
}

void Quitter::reject()
{
    // Esc first forces the way back, so it never leaves while keeping the page, even with Option2
    // checked.
    Option3->setChecked(true);
    Command1_Click();
}

void Quitter::Command1_Click()
{
    m_principale.relancerMenage();
    ReglagesVuzaz& o = m_hote.options();
    // These three options reach the host's settings object only here; the other controls have
    // already acted.
    o.gardeFocus = Check3->isChecked();
    o.imageWeb = Check4->isChecked();
    o.jouerSons = Check5->isChecked();
    // Checking isEnabled too keeps a disabled Option2 from running the exit with no course.
    if (Option2->isChecked() && Option2->isEnabled())
        m_sortie(*this);
    else
        close();
}
