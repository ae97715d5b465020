/*
 * Takes a picture of the screen or of the clipboard and frames it with four scroll bars counted in
 * twips. "Garde" keeps the framed part as a bitmap in a private temporary file. A saving panel
 * then writes that bitmap into a chosen folder, shows a file's size, pads a view to the player's
 * size, opens a view in other programs or converts it to JPEG. charger restores the bars from the
 * settings, and partir saves them back and removes the temporary file. Every disk job runs off the
 * window's thread through horsFenetre, which allows one job at a time and hands over its result
 * only while the window is not closing.
 */
#include "ConverteurDimage.h"
#include "AjustementVue.h"
#include "ApplicationConcepteur.h"
#include "CadrageCapture.h"
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "CheminWindows.h"
#include "CopieFichier.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "EtiquetteVue.h"
#include "Lanceur.h"
#include "ListeFichiers.h"
#include "ReglagesRegistre.h"
#include "Sablier.h"
#include "TemporairePrive.h"
#include "TravauxOrphelins.h"
#include "TexteBrut.h"
#include "VoletFichiers.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <memory>

namespace {
// The settings section that holds the framing bars and the compression text, read in charger and
// written in partir.
const QString sectionPos = QStringLiteral("Pos");
const QString titreEnregistrement = QStringLiteral("Enregistrement");
// The height of the control strip along the bottom (1215 twips at 15 a pixel).
constexpr int hauteurBande = 81;
// The side of the saving panel (7215 twips at 15 a pixel).
constexpr int coteCadre = 481;

// Encodes a picture as BMP bytes in memory, converting it first to 24-bit RGB so every source
// format gives the same kind of file.
QByteArray octetsBmp(const QImage& image)
{
    QBuffer tampon;
    tampon.open(QIODevice::WriteOnly);
    image.convertToFormat(QImage::Format_RGB888).save(&tampon, "BMP");
    return tampon.data();
}

// The paint program: the first of the usual ones found on the PATH.
QString programmeDessin()
{
    for (const char* nom : {"kolourpaint", "pinta", "gimp", "drawing"})
        if (!QStandardPaths::findExecutable(QString::fromLatin1(nom)).isEmpty())
            return QString::fromLatin1(nom);
    // When none of them is found, the first name is still returned and tried, and lancePaint
    // reports a failed launch.
    return QStringLiteral("kolourpaint");
}

QString messageEcriture(CopieFichier::Resultat r, const QString& nom, const QString& detail)
{
    // A full disk gets its own wording; every other failure quotes the detail the copy reported.
    if (r == CopieFichier::Resultat::DisquePlein)
        return QStringLiteral("Le disque est plein : %1 n'a pas été écrit, le fichier qui portait ce nom est resté "
                              "tel qu'il était.")
            .arg(nom);
    return QStringLiteral("%1 n'a pas pu être écrit (%2) ; le fichier qui portait ce nom est resté tel qu'il était.")
        .arg(nom, detail);
}
}

ConverteurDimage::ConverteurDimage(LienPrincipale lien, QWidget* parent)
    : FenetreOccupee(parent, Qt::Window | Qt::FramelessWindowHint)
    , m_lien(std::move(lien))
{
    setObjectName(QStringLiteral("ConverteurDimage"));
    setWindowTitle(QStringLiteral("Capturation d'impression écran"));
    setAttribute(Qt::WA_DeleteOnClose);
    construire();
    // Called after construire, once every label of the window exists.
    TexteBrut::etiquettes(this);
}

ConverteurDimage::~ConverteurDimage()
{
    // The work touches nothing of the window and writes beside its file,
    // which it replaces whole or not at all: it ends on its own and its
    // result reaches no one. Its watcher goes first, while the window is
    // whole: its slot holds the window's occupation, which tells the window.
    qDeleteAll(findChildren<QFutureWatcherBase*>(Qt::FindDirectChildrenOnly));
    // The last job's future is handed to TravauxOrphelins rather than waited for here, so closing
    // never blocks on a slow disk.
    TravauxOrphelins::adopter(m_travail);
}

template <typename T>
bool ConverteurDimage::horsFenetre(std::function<T()> travail, std::function<void(const T&)> suite)
{
    // One job at a time: a second request beeps and returns false without starting anything.
    if (m_travailEnCours) {
        Dialogues::courant().bip();
        return false;
    }
    m_travailEnCours = true;
    // The hourglass is shared with the finish slot, which frees it when the job ends.
    auto sablier = std::make_shared<Sablier>();
    auto* guetteur = new QFutureWatcher<T>(this);
    connect(guetteur, &QFutureWatcherBase::finished, this,
            [this, guetteur, sablier, tache = tache(), suite = std::move(suite)] {
                const T resultat = guetteur->result();
                // Deleted later, not here, because this slot runs from the watcher's own signal.
                guetteur->deleteLater();
                sablier->liberer();
                m_travailEnCours = false;
                // A window that was asked to close gets no result: suite is skipped, though the
                // hourglass and the busy flag are still freed.
                if (!fermetureDemandee())
                    suite(resultat);
            });
    // m_travail keeps the future for the destructor. The watcher is connected before setFuture, so
    // a job that ends at once still reaches the slot.
    const QFuture<T> futur = QtConcurrent::run(std::move(travail));
    m_travail = QFuture<void>(futur);
    guetteur->setFuture(futur);
    return true;
}

QString ConverteurDimage::fichierTemporaire()
{
    const QString dossier = TemporairePrive::dossier(ApplicationConcepteur::nom());
    // With no private folder the path is empty, and callers treat that as a failed write: garde
    // reports an error and enregistre finds no kept picture.
    return dossier.isEmpty() ? QString() : dossier + QStringLiteral("/Tmp.bmp");
}

double ConverteurDimage::tppX() const
{
    const double dpi = Ecran::dpi();
    // Twips per pixel from the screen's dpi: 1440 / 96 = 15 and 1440 / 120 = 12. When the dpi is
    // unknown or 0, 15 is used.
    return dpi > 0 ? 1440.0 / dpi : 15.0;
}

double ConverteurDimage::tppY() const
{
    // The vertical scale is taken equal to the horizontal one.
    return tppX();
}

QPushButton* ConverteurDimage::bouton(const QString& nom, const QString& texte, const QString& bulle)
{
    // Created without a parent; the layout it is added to gives it one.
    auto* b = new QPushButton(texte);
    b->setObjectName(nom);
    b->setToolTip(bulle);
    return b;
}

void ConverteurDimage::construire()
{
    // A white window palette for the crop box, so any part the capture does not cover shows white,
    // as garde keeps it.
    QPalette blanc = palette();
    blanc.setColor(QPalette::Window, Qt::white);

    // The crop box and the capture inside it.
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAutoFillBackground(true);
    m_picture1->setPalette(blanc);
    // Image1 is a child of the crop box. Moving it to negative offsets leaves only the part inside
    // the box visible.
    m_image1 = new QLabel(m_picture1);
    m_image1->setObjectName(QStringLiteral("Image1"));

    // The control strip.
    m_frame2 = new QFrame(this);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setAutoFillBackground(true);
    // Each bar takes its range, steps and first value from CadrageCapture; the minimum sizes keep
    // every bar usable in the narrow strip.
    auto barre = [](const QString& nom, Qt::Orientation sens, const CadrageCapture::Barre& b) {
        auto* s = new QScrollBar(sens);
        s->setObjectName(nom);
        s->setRange(b.min, b.max);
        s->setSingleStep(b.petit);
        s->setPageStep(b.grand);
        s->setValue(b.design);
        if (sens == Qt::Horizontal)
            s->setMinimumWidth(160);
        else
            s->setMinimumHeight(60);
        return s;
    };
    m_hScroll1 = barre(QStringLiteral("HScroll1"), Qt::Horizontal, CadrageCapture::barreGauche);
    m_vScroll1 = barre(QStringLiteral("VScroll1"), Qt::Vertical, CadrageCapture::barreHaut);
    m_hScroll2 = barre(QStringLiteral("HScroll2"), Qt::Horizontal, CadrageCapture::barreLargeur);
    m_vScroll2 = barre(QStringLiteral("VScroll2"), Qt::Vertical, CadrageCapture::barreHauteur);
    auto* label5 = new QLabel(QStringLiteral("Position"));
    label5->setObjectName(QStringLiteral("Label5"));
    m_label3 = new QLabel(QStringLiteral("0"));
    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label2 = new QLabel(QStringLiteral("0"));
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label4 = new QLabel(QStringLiteral("Taille"));
    m_label4->setObjectName(QStringLiteral("Label4"));
    m_command4 = bouton(QStringLiteral("Command4"), QStringLiteral("Reset"));
    m_command1 = bouton(QStringLiteral("Command1"), QStringLiteral("Charge l'image du presse papier"));
    m_command1->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    m_captureEcran = bouton(QStringLiteral("CaptureEcran"), QStringLiteral("Capture de l'écran"),
                            QStringLiteral("Prend une image de tout l'écran, cette fenêtre cachée."));
    m_captureEcran->setIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
    m_gardeImage = bouton(QStringLiteral("GardeImage"), QStringLiteral("Garde"));
    m_command3 = bouton(QStringLiteral("Command3"), QStringLiteral("Retour"));
    auto* bande = new QHBoxLayout(m_frame2);
    auto* position = new QGridLayout;
    position->addWidget(label5, 0, 0);
    position->addWidget(m_label3, 0, 1);
    position->addWidget(m_label2, 0, 2);
    position->addWidget(m_hScroll1, 1, 0, 1, 3);
    bande->addLayout(position);
    bande->addWidget(m_vScroll1);
    auto* taille = new QVBoxLayout;
    taille->addWidget(m_label4);
    taille->addWidget(m_hScroll2);
    bande->addLayout(taille);
    bande->addWidget(m_vScroll2);
    for (QPushButton* b : {m_command4, m_command1, m_captureEcran, m_gardeImage})
        bande->addWidget(b);
    bande->addStretch();
    bande->addWidget(m_command3);

    // The saving panel.
    m_frame1 = new QGroupBox(titreEnregistrement, this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_frame1->setAutoFillBackground(true);
    m_volet1 = new VoletFichiers(QStringLiteral("1"), QStringLiteral("*"), this);
    m_file1 = m_volet1->fichiers();
    m_text1 = new QLineEdit;
    m_text1->setObjectName(QStringLiteral("Text1"));
    m_command2 = bouton(QStringLiteral("Command2"), QStringLiteral("Enregistre L'image dans ce dossier"));
    m_label1 = new QLabel;
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_image2 = new QLabel;
    m_image2->setObjectName(QStringLiteral("Image2"));
    // Any view is scaled into the fixed 247 x 166 frame, whatever its size.
    m_image2->setScaledContents(true);
    m_image2->setFixedSize(247, 166);
    m_image2->setFrameShape(QFrame::Box);
    m_vue2 = new EtiquetteVue(m_image2, this);
    // EtiquetteVue reports a finished load here. The slot ends the occupation taken by
    // chargeFichier, shows the file unless the window is closing, and clears the typed name only
    // when the load followed a save.
    connect(m_vue2, &EtiquetteVue::montree, this, [this](const QString& chemin, const QImage& image) {
        m_occupationVue.reset();
        if (fermetureDemandee())
            return;
        montreFichier(chemin, image);
        if (std::exchange(m_viderNom, false))
            m_text1->clear();
    });
    auto* label9 = new QLabel(QStringLiteral("Ouvrir cette image:"));
    label9->setObjectName(QStringLiteral("Label9"));
    m_lancePaint = bouton(QStringLiteral("LancePaint"), QStringLiteral("Avec Paint"));
    m_command6 = bouton(QStringLiteral("Command6"), QStringLiteral("Avec votre logiciel"));
    auto* label8 = new QLabel(QStringLiteral("Dimensions actuelles de cette vue"));
    label8->setObjectName(QStringLiteral("Label8"));
    m_label7 = new QLabel;
    m_label7->setObjectName(QStringLiteral("Label7"));
    auto* label6 = new QLabel(QStringLiteral("Pour un affichage optimal d'une vue ''BitMap'' avec le programme "
                                             "''Vuzaz'' celle-ci doit être de dimension 1024 X 719 pixels."));
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    m_command5 = bouton(QStringLiteral("Command5"), QStringLiteral("Redimensionner la vue"));
    // Stays off until montreFichier shows a picture no wider than the screen.
    m_command5->setEnabled(false);
    m_fondBlanc = new QRadioButton(QStringLiteral("Fond Blanc"));
    m_fondBlanc->setObjectName(QStringLiteral("Option1_0"));
    m_fondBlanc->setChecked(true);
    m_fondNoir = new QRadioButton(QStringLiteral("Fond Noir"));
    m_fondNoir->setObjectName(QStringLiteral("Option1_1"));
    m_command7 = bouton(QStringLiteral("Command7"), QStringLiteral("Convertir en JPG"));
    auto* label10 = new QLabel(QStringLiteral("Compression:"));
    label10->setObjectName(QStringLiteral("Label10"));
    m_text2 = new QLineEdit;
    m_text2->setObjectName(QStringLiteral("Text2"));
    m_text2->setAlignment(Qt::AlignCenter);
    m_text2->setMaximumWidth(60);
    auto* labelEchantillonnage = new QLabel(QStringLiteral("Échantillonnage:"));
    labelEchantillonnage->setObjectName(QStringLiteral("LabelEchantillonnage"));
    m_echantillonnage = new QComboBox;
    m_echantillonnage->setObjectName(QStringLiteral("Echantillonnage"));
    m_echantillonnage->setToolTip(QStringLiteral("Échantillonnage des couleurs de la vue JPG : 4:1:1 pour les "
                                                 "fichiers les plus petits, 4:4:4 pour garder toutes les couleurs."));
    // Each entry stores a QPoint pair that echantillonnage() hands to the JPEG writer: (2, 2) for
    // 4:1:1, (2, 1) for 4:2:2 and (1, 1) for 4:4:4.
    m_echantillonnage->addItem(QStringLiteral("4:1:1"), QPoint(2, 2));
    m_echantillonnage->addItem(QStringLiteral("4:2:2"), QPoint(2, 1));
    m_echantillonnage->addItem(QStringLiteral("4:4:4"), QPoint(1, 1));
    m_maske = bouton(QStringLiteral("Maske"), QStringLiteral("OK"));

    auto* panneau = new QGridLayout(m_frame1);
    panneau->addWidget(m_volet1->lecteurs(), 0, 0);
    panneau->addWidget(m_volet1->dossiers(), 1, 0, 3, 1);
    panneau->addWidget(m_file1, 0, 1, 4, 1);
    panneau->addWidget(m_text1, 4, 0);
    panneau->addWidget(m_command2, 4, 1);
    panneau->addWidget(m_label1, 5, 0, 1, 2);
    panneau->addWidget(m_image2, 6, 0, 4, 1);
    panneau->addWidget(label9, 6, 1);
    panneau->addWidget(m_lancePaint, 7, 1);
    panneau->addWidget(m_command6, 8, 1);
    panneau->addWidget(label8, 10, 0);
    panneau->addWidget(m_label7, 10, 1);
    panneau->addWidget(label6, 11, 0, 1, 2);
    auto* fonds = new QHBoxLayout;
    fonds->addWidget(m_command5);
    fonds->addWidget(m_fondBlanc);
    fonds->addWidget(m_fondNoir);
    panneau->addLayout(fonds, 12, 0, 1, 2);
    auto* jpg = new QHBoxLayout;
    jpg->addWidget(m_command7);
    jpg->addWidget(label10);
    jpg->addWidget(m_text2);
    jpg->addWidget(labelEchantillonnage);
    jpg->addWidget(m_echantillonnage);
    panneau->addLayout(jpg, 13, 0, 1, 2);
    panneau->addWidget(m_maske, 14, 1, Qt::AlignRight);
    // The panel stays hidden until garde has written a frame.
    m_frame1->hide();

    connect(m_hScroll1, &QScrollBar::valueChanged, this, &ConverteurDimage::changeGauche);
    connect(m_vScroll1, &QScrollBar::valueChanged, this, &ConverteurDimage::changeHaut);
    connect(m_hScroll2, &QScrollBar::valueChanged, this, &ConverteurDimage::changeLargeur);
    connect(m_vScroll2, &QScrollBar::valueChanged, this, &ConverteurDimage::changeHauteur);
    connect(m_command4, &QPushButton::clicked, this, &ConverteurDimage::reinitialise);
    connect(m_command1, &QPushButton::clicked, this, &ConverteurDimage::chargePressePapier);
    connect(m_captureEcran, &QPushButton::clicked, this, &ConverteurDimage::captureEcran);
    connect(m_gardeImage, &QPushButton::clicked, this, &ConverteurDimage::garde);
    connect(m_command3, &QPushButton::clicked, this, &QWidget::close);
    connect(m_command2, &QPushButton::clicked, this, &ConverteurDimage::enregistre);
    connect(m_file1, &QListWidget::itemClicked, this, &ConverteurDimage::choisitFichier);
    connect(m_command5, &QPushButton::clicked, this, &ConverteurDimage::redimensionne);
    connect(m_fondBlanc, &QRadioButton::clicked, this, [this] { m_fond = Qt::white; });
    connect(m_fondNoir, &QRadioButton::clicked, this, [this] { m_fond = Qt::black; });
    connect(m_lancePaint, &QPushButton::clicked, this, &ConverteurDimage::lancePaint);
    connect(m_command6, &QPushButton::clicked, this, &ConverteurDimage::ouvreAvecLogiciel);
    connect(m_command7, &QPushButton::clicked, this, &ConverteurDimage::convertit);
    // OK only hides the panel; nothing is saved by it.
    connect(m_maske, &QPushButton::clicked, m_frame1, &QWidget::hide);
}

void ConverteurDimage::resizeEvent(QResizeEvent* evenement)
{
    FenetreOccupee::resizeEvent(evenement);
    // The strip lies along the bottom, full width, 81 pixels high.
    m_frame2->setGeometry(0, height() - hauteurBande, width(), hauteurBande);
    // The panel's width is the smaller of the width and the height above the strip, at least 1 and
    // at most 601 (481 + 120). Example: at 1920 x 1080, min(601, min(1920, 999)) = 601, placed at
    // the right edge above the strip.
    const int cote = std::min(coteCadre + 120, std::max(1, std::min(width(), height() - hauteurBande)));
    m_frame1->setGeometry(width() - cote, 0, cote, std::max(1, height() - hauteurBande));
}

// ---- Lifecycle ----------------------------------------------------------------

void ConverteurDimage::charger()
{
    // The window covers the screen before the framing is laid out on it.
    if (const QScreen* ecran = screen())
        setGeometry(ecran->geometry());
    // The crop box starts at the window's top left corner.
    m_picture1->move(0, 0);
    // The saving panel starts on the main window's views folder.
    const QString dossier = m_lien.dossierVues;
    // The panel opens on the main window's views folder, else on C:\, else on the root of the
    // drive VoletFichiers reports.
    if ((dossier.isEmpty() || !m_volet1->ouvrir(dossier)) && !m_volet1->ouvrir(QStringLiteral("C:\\")))
        m_volet1->ouvrir(QString(m_volet1->lecteurs()->lecteur()) + QStringLiteral(":\\"));

    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    const QString app = ApplicationConcepteur::nom();
    auto lire = [&](QScrollBar* barre, const QString& cle, int defaut, const CadrageCapture::Barre& bornes) {
        // A missing setting reads as its default, and a value outside its bar's range is dropped,
        // so the bar keeps its design value.
        const QString texte = reglages.LitReglage(app, sectionPos, cle, QString::number(defaut));
        if (const std::optional<int> v = CadrageCapture::lireBarre(texte, bornes))
            barre->setValue(*v);
    };
    lire(m_vScroll1, QStringLiteral("Imay"), 0, CadrageCapture::barreHaut);
    lire(m_vScroll2, QStringLiteral("HautPic"), 9500, CadrageCapture::barreHauteur);
    lire(m_hScroll1, QStringLiteral("Imax"), 0, CadrageCapture::barreGauche);
    // The default is the screen width in twips. For example, 1920 pixels at 15 is 28800, which is
    // beyond the width bar's maximum of 20000, so the bar stays at 10000.
    lire(m_hScroll2, QStringLiteral("LargPic"), Ecran::tailleTwips().width(), CadrageCapture::barreLargeur);
    // Kept as typed text; convertit parses it when a conversion starts.
    m_text2->setText(reglages.LitReglage(app, sectionPos, QStringLiteral("Comp"), QStringLiteral("95")));
    // The box and the capture take the framing, changed or not.
    changeGauche();
    changeHaut();
    changeLargeur();
    changeHauteur();
    m_gardeImage->setIcon(m_lien.iconeEnr);
    showMaximized();
}

void ConverteurDimage::partir()
{
    ReglagesRegistre& reglages = ReglagesRegistre::courant();
    const QString app = ApplicationConcepteur::nom();
    // The bars are saved as they stand, under the same keys charger reads.
    reglages.EcritReglage(app, sectionPos, QStringLiteral("Comp"), m_text2->text());
    reglages.EcritReglage(app, sectionPos, QStringLiteral("Imax"), QString::number(m_hScroll1->value()));
    reglages.EcritReglage(app, sectionPos, QStringLiteral("Imay"), QString::number(m_vScroll1->value()));
    reglages.EcritReglage(app, sectionPos, QStringLiteral("HautPic"), QString::number(m_vScroll2->value()));
    reglages.EcritReglage(app, sectionPos, QStringLiteral("LargPic"), QString::number(m_hScroll2->value()));
    // The kept frame is removed, so it does not outlive the window.
    const QString temporaire = fichierTemporaire();
    if (!temporaire.isEmpty())
        QFile::remove(temporaire);
    // The main window comes back and is asked to refresh its views, for any view saved here.
    if (m_lien.fenetre)
        m_lien.fenetre->show();
    if (m_lien.rafraichirVues)
        m_lien.rafraichirVues();
}

// ---- Framing --------------------------------------------------------------------

void ConverteurDimage::changeGauche()
{
    // Only the capture moves, by the offset in pixels (-1000 twips at 15 gives -66); the label
    // shows the raw twips.
    m_image1->move(CadrageCapture::pixels(m_hScroll1->value(), tppX()), m_image1->y());
    m_label3->setText(QString::number(m_hScroll1->value()));
}

void ConverteurDimage::changeHaut()
{
    m_image1->move(m_image1->x(), CadrageCapture::pixels(m_vScroll1->value(), tppY()));
    m_label2->setText(QString::number(m_vScroll1->value()));
}

void ConverteurDimage::changeLargeur()
{
    // The width is held at 1 pixel or more, so the box never vanishes.
    m_picture1->resize(std::max(1, CadrageCapture::pixels(m_hScroll2->value(), tppX())), m_picture1->height());
    montreTaille();
}

void ConverteurDimage::changeHauteur()
{
    const int hauteur = CadrageCapture::pixels(m_vScroll2->value(), tppY());
    m_picture1->resize(m_picture1->width(), std::max(1, hauteur));
    // The unclamped height is used for the lift. Example: at a window height of 768 the strip top
    // is 687, and 12000 twips at 15 gives 800 pixels, so the top becomes -113.
    m_picture1->move(0, CadrageCapture::hautBoite(m_picture1->y(), hauteur, height() - hauteurBande));
    montreTaille();
}

void ConverteurDimage::montreTaille()
{
    m_label4->setText(CadrageCapture::taille(m_hScroll2->value(), m_vScroll2->value(), tppX(), tppY()));
}

void ConverteurDimage::reinitialise()
{
    // The player's view size, 1024 x 719 pixels (15360 x 10790 twips at 15 a pixel).
    m_vScroll1->setValue(0);
    // Scaled by tpp / 15 so the box is 1024 x 719 pixels at any dpi. At 12 twips a pixel, 10790 *
    // 12 / 15 = 8632 twips, which pixels() turns back into 719. Each setValue that changes a bar
    // fires its change slot, which moves or sizes the box.
    m_vScroll2->setValue(int(std::lround(10790 * tppY() / 15.0)));
    m_hScroll1->setValue(0);
    m_hScroll2->setValue(int(std::lround(15360 * tppX() / 15.0)));
}

void ConverteurDimage::montreCapture(const QImage& capture)
{
    // The capture is kept whole for garde. The label is sized to it, so the crop box clips what
    // lies outside.
    m_capture = capture;
    m_image1->setPixmap(QPixmap::fromImage(capture));
    m_image1->resize(capture.size());
}

void ConverteurDimage::chargePressePapier()
{
    const QImage image = QApplication::clipboard()->image();
    // A clipboard without a picture leaves the current capture as it was.
    if (image.isNull()) {
        Dialogues::courant().message(this, QStringLiteral("Le presse-papier ne contient aucune image."),
                                     QStringLiteral("Capture"), Dialogues::Icone::Information);
        return;
    }
    montreCapture(image);
}

void ConverteurDimage::captureEcran()
{
    // The window steps aside while the screen is taken.
    hide();
    const QPointer<ConverteurDimage> moi(this);
    // The 400 ms delay lets the hidden window leave the screen before the grab. The QPointer
    // covers a window deleted in the meantime.
    QTimer::singleShot(400, this, [moi] {
        if (!moi)
            return;
        QScreen* ecran = QGuiApplication::primaryScreen();
        // grabWindow(0) takes the whole primary screen. The window comes back whether the grab
        // worked or not.
        const QImage image = ecran ? ecran->grabWindow(0).toImage() : QImage();
        moi->showMaximized();
        if (image.isNull()) {
            Dialogues::courant().message(moi, QStringLiteral("L'écran n'a pas pu être capturé."),
                                         QStringLiteral("Capture"), Dialogues::Icone::Information);
            return;
        }
        moi->montreCapture(image);
    });
}

void ConverteurDimage::garde()
{
    // The framed part, white where the capture is missing; a null picture when the box is under a
    // pixel.
    const QImage garde = CadrageCapture::garder(m_capture, m_hScroll1->value(), m_vScroll1->value(),
                                                m_hScroll2->value(), m_vScroll2->value(), tppX(), tppY());
    const QString temporaire = fichierTemporaire();
    QString erreur;
    // A null frame or a missing temporary folder counts as a failure, and nothing is written.
    const CopieFichier::Resultat r = garde.isNull() || temporaire.isEmpty()
                                         ? CopieFichier::Resultat::Echec
                                         : CopieFichier::ecrire(octetsBmp(garde), temporaire, &erreur);
    if (r != CopieFichier::Resultat::Copie) {
        Dialogues::courant().message(this,
                                     garde.isNull() ? QStringLiteral("Le cadre est vide : rien n'a été gardé.")
                                                    : messageEcriture(r, QStringLiteral("Le cadre"), erreur),
                                     QStringLiteral("Garde"), Dialogues::Icone::Exclamation);
        return;
    }
    // The panel opens only after a successful write, so enregistre can find the kept bitmap.
    m_command2->setIcon(m_lien.iconeEnr);
    m_frame1->show();
    m_frame1->raise();
}

// ---- The saving panel ------------------------------------------------------------

void ConverteurDimage::enregistre()
{
    // An empty name only beeps.
    if (m_text1->text().isEmpty()) {
        Dialogues::courant().bip();
        return;
    }
    const QString nom = CadrageCapture::nomBitmap(m_text1->text());
    if (nom.isEmpty()) {
        Dialogues::courant().message(
            this,
            QStringLiteral("« %1 » ne peut pas être un nom de vue : ni \\, ni /, ni « .. ».").arg(m_text1->text()),
            titreEnregistrement, Dialogues::Icone::Exclamation);
        return;
    }
    const QString garde = fichierTemporaire();
    // The worker's result: gardeLue is false when the kept bitmap could not be opened, and r stays
    // Echec when nothing was written.
    struct Ecriture {
        CopieFichier::Resultat r = CopieFichier::Resultat::Echec;
        QString erreur;
        bool gardeLue = true;
    };
    // The kept picture is read and the view written (through a temporary
    // file) off the window's thread: a slow or full disk never freezes it.
    const QString cible = CheminWindows::dansLeDossier(versNatif(m_volet1->dossier()), nom);
    // Captures only the two paths, by value, and nothing of the window.
    auto travail = [garde, cible] {
        Ecriture e;
        QFile f(garde);
        if (garde.isEmpty() || !f.open(QIODevice::ReadOnly)) {
            e.gardeLue = false;
            return e;
        }
        const QByteArray octets = f.readAll();
        f.close();
        // An empty target keeps the result at Echec.
        if (!cible.isEmpty())
            e.r = CopieFichier::ecrire(octets, cible, &e.erreur);
        return e;
    };
    // A refusal because a job is already running is answered only by horsFenetre's beep.
    horsFenetre<Ecriture>(travail, [this, nom](const Ecriture& e) { montreEnregistrement(nom, e.r, e.erreur, e.gardeLue); });
}

void ConverteurDimage::montreEnregistrement(const QString& nom, CopieFichier::Resultat r, const QString& erreur,
                                            bool gardeLue)
{
    if (!gardeLue) {
        Dialogues::courant().message(this,
                                     QStringLiteral("Aucune image n'est gardée : cadrez-la puis cliquez sur "
                                                    "« Garde »."),
                                     titreEnregistrement, Dialogues::Icone::Exclamation);
        return;
    }
    if (r != CopieFichier::Resultat::Copie) {
        Dialogues::courant().message(this, messageEcriture(r, nom, erreur), titreEnregistrement,
                                     Dialogues::Icone::Exclamation);
        return;
    }
    // The list is reread so the new file can be found by its name.
    m_file1->rafraichir();
    // The name typed is cleared once the saved view shows.
    for (int i = 0; i < m_file1->count(); ++i)
        if (m_file1->item(i)->text() == nom) {
            m_file1->setCurrentRow(i);
            // When a load starts, the montree slot clears the typed name once the view shows;
            // otherwise the name is cleared below at once.
            if (chargeFichier(true))
                return;
            // Only the first entry with that name is tried.
            break;
        }
    m_text1->clear();
}

void ConverteurDimage::choisitFichier()
{
    chargeFichier(false);
}

bool ConverteurDimage::chargeFichier(bool viderNom)
{
    const QString chemin = m_file1->cheminFichier();
    if (chemin.isEmpty())
        return false;
    // A write under way comes first: the file may be the one it writes.
    if (m_travailEnCours) {
        Dialogues::courant().bip();
        return false;
    }
    // Read by the montree slot when this load ends.
    m_viderNom = viderNom;
    // One occupation covers a load in progress; a second click reuses it, and the montree slot's
    // reset ends it.
    if (!m_occupationVue)
        m_occupationVue = tache();
    // A view refused unread is named in the empty picture.
    m_vue2->montrer(chemin, EtiquetteVue::SiIllisible::Vider);
    return true;
}

void ConverteurDimage::montreFichier(const QString& chemin, const QImage& image)
{
    const QString nom = CheminWindows::nom(chemin);
    m_label1->setText(nom);
    // The name field takes the chosen file's name.
    m_text1->setText(nom);
    if (image.isNull()) {
        // Nothing of another picture may be written over this file.
        m_pictur1 = QImage();
        m_cheminPictur1.clear();
        m_label7->setText(QStringLiteral("Ce fichier n'est pas une image."));
        m_command5->setEnabled(false);
        return;
    }
    m_pictur1 = image;
    // The path is kept with the picture, so redimensionne writes only over this same file.
    m_cheminPictur1 = chemin;
    m_label7->setText(QString::number(image.width()) + QStringLiteral(" X ") + QString::number(image.height()));
    // The resize is offered only for a picture no wider than the screen.
    m_command5->setEnabled(image.width() <= Ecran::taillePixels().width());
}

void ConverteurDimage::redimensionne()
{
    const QString nom = m_file1->fichier();
    const QString chemin = m_file1->cheminFichier();
    // With no picture, or with a selection changed since the picture was shown, the resize is
    // refused and the button is switched off.
    if (nom.isEmpty() || m_pictur1.isNull() || chemin != m_cheminPictur1) {
        m_command5->setEnabled(false);
        return;
    }
    // Only names that do not end in bmp or jpg ask first. No is the default answer, and anything
    // but Yes stops here.
    if (AjustementVue::demanderAvant(nom)
        && Dialogues::courant().message(this,
                                        QStringLiteral("Cette vue n'est peut être pas BitMap, d'effectuer cette "
                                                       "opération sur une vue vectorisée aura pour conséquences de "
                                                       "gravement nuire à la qualité d'affichage... Voulez vous "
                                                       "continuer ?"),
                                        QStringLiteral("Attention"), Dialogues::Icone::Exclamation,
                                        Dialogues::Boutons::OuiNon, Dialogues::Reponse::Non)
               != Dialogues::Reponse::Oui)
        return;
    struct Ajustement {
        CopieFichier::Resultat r = CopieFichier::Resultat::Echec;
        QString erreur;
        QImage relue;
    };
    const QString natif = versNatif(chemin);
    // The picture and the colour are copied into the job, so later changes in the window do not
    // reach it. natif is the file written over, and chemin the one read back.
    auto travail = [image = m_pictur1, fond = m_fond, natif, chemin] {
        Ajustement a;
        // With no native path the result stays Echec and nothing is written.
        if (natif.isEmpty())
            return a;
        a.r = CopieFichier::ecrire(octetsBmp(AjustementVue::ajuster(image, fond)), natif, &a.erreur);
        // The file is reread only after a successful write, so the preview shows the file as it
        // now is.
        if (a.r == CopieFichier::Resultat::Copie)
            a.relue = ChargeurImage::charger(chemin);
        return a;
    };
    horsFenetre<Ajustement>(travail, [this, nom](const Ajustement& a) { montreAjustement(nom, a.r, a.erreur, a.relue); });
}

void ConverteurDimage::montreAjustement(const QString& nom, CopieFichier::Resultat r, const QString& erreur,
                                        const QImage& relue)
{
    if (r != CopieFichier::Resultat::Copie) {
        Dialogues::courant().message(this, messageEcriture(r, nom, erreur), QStringLiteral("Redimensionner la vue"),
                                     Dialogues::Icone::Exclamation);
        return;
    }
    // ajuster always gives a canvas of the player's size, so the label is set from that size.
    m_label7->setText(QStringLiteral("1024 X 719"));
    if (!relue.isNull()) {
        m_pictur1 = relue;
        m_image2->setPixmap(QPixmap::fromImage(relue));
    }
    // The button stays off until montreFichier shows another picture.
    m_command5->setEnabled(false);
}

void ConverteurDimage::lancePaint()
{
    const QString chemin = m_file1->cheminFichier();
    if (chemin.isEmpty())
        return;
    const QString programme = programmeDessin();
    // The path goes to the program as a single argument, in native form.
    if (!Lanceur::courant().demarrer(programme, {versNatif(chemin)}))
        Dialogues::courant().message(
            this, QStringLiteral("Le programme de dessin « %1 » n'a pas pu être lancé.").arg(programme),
            QStringLiteral("Avec Paint"), Dialogues::Icone::Information);
}

void ConverteurDimage::ouvreAvecLogiciel()
{
    const QString chemin = m_file1->cheminFichier();
    if (!chemin.isEmpty())
        Lanceur::courant().ouvrirDocument(versNatif(chemin));
}

EcrivainJpeg::Echantillonnage ConverteurDimage::echantillonnage() const
{
    // The QPoint stored with the current entry supplies the writer's two factors, x then y.
    const QPoint f = m_echantillonnage->currentData().toPoint();
    return {f.x(), f.y()};
}

void ConverteurDimage::convertit()
{
    const QString nom = m_file1->fichier();
    if (nom.isEmpty()) {
        Dialogues::courant().message(this, QStringLiteral("Choisissez d'abord la vue à convertir dans la liste."),
                                     QStringLiteral("Convertir en JPG"), Dialogues::Icone::Information);
        return;
    }
    struct Conversion {
        FJPG::Bilan bilan;
        FJPG fjpg;
    };
    // The typed text is kept for the error message, which quotes it.
    const QString texteQualite = m_text2->text();
    // The quality is read here, in the user's number format from the
    // settings, which only the window's thread reads.
    const std::optional<int> qualite = EcrivainJpeg::qualite(texteQualite);
    // The job works on its own copy of m_fjpg, and mutable lets convertir change that copy. The
    // finish slot stores the copy back, so what the conversion changed in it is kept.
    auto travail = [fjpg = m_fjpg, dossier = versNatif(m_volet1->dossier()), nom, qualite,
                    e = echantillonnage()]() mutable {
        Conversion c;
        c.bilan = fjpg.convertir(dossier, nom, qualite, e);
        c.fjpg = std::move(fjpg);
        return c;
    };
    horsFenetre<Conversion>(travail, [this, texteQualite](const Conversion& c) {
        m_fjpg = c.fjpg;
        montreConversion(c.bilan, texteQualite);
    });
}

void ConverteurDimage::montreConversion(const FJPG::Bilan& bilan, const QString& texteQualite)
{
    // A failed conversion shows FJPG's message; a good one rereads the file list.
    if (!bilan.ok()) {
        const FJPG::Message m = FJPG::message(bilan, texteQualite);
        Dialogues::courant().message(this, m.texte, m.titre, Dialogues::Icone::Exclamation);
        return;
    }
    m_file1->rafraichir();
}
