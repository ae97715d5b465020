/*
 * Shows a course's entries as a grid of thumbnail cells beside a strip of controls on the left.
 * The constructor builds the strip, CellulesMax cells and a hidden full-view overlay, then reads
 * the designer's course. litCours fills the list and Chemin. FillGrid takes the run of entries
 * around the selection and hands decode requests to ChargeurVignettes, whose vignette signal sets
 * each cell's picture and whose finie signal ends the busy cursor. A click on a cell goes through
 * eventFilter to ouvreCellule, which shows the overlay and decodes the entry through
 * ChargementVue. Nbcol and Nblig are shared by LayoutGrid and FillGrid and decide how many cells
 * are placed and filled.
 */
#include "VisioMain.h"
#include "CheminWindows.h"
#include "ChargementVue.h"
#include "ChargeurVignettes.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "ImpAperC.h"
#include "GrilleApercu.h"
#include "LigneCommande.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "NomsEntiers.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Closes the full view on a click of the picture or of its ground.
class CliqueFerme : public QObject {
public:
    CliqueFerme(QObject* parent, std::function<void()> action)
        : QObject(parent)
        , m_action(std::move(action))
    {
    }
    // Takes each mouse release on a watched widget, runs the action and stops the event there;
    // every other event goes on as usual.
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::MouseButtonRelease) {
            m_action();
            return true;
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    std::function<void()> m_action;
};
}

VisioMain::VisioMain(const ContexteConcepteur& contexte, QWidget* parent)
    : QWidget(parent)
    , m_contexte(contexte)
{
    setObjectName(QStringLiteral("VisioMain"));
    setWindowTitle(QStringLiteral("Apercu"));
    // Closing the window deletes it, so nothing may keep a pointer to it past ferme().
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    m_chargeur = new ChargeurVignettes(this);
    // Thumbnails arrive one cell at a time through vignette; finie ends the fill and its busy
    // cursor.
    connect(m_chargeur, &ChargeurVignettes::vignette, this, &VisioMain::vignette);
    connect(m_chargeur, &ChargeurVignettes::finie, this, &VisioMain::finRemplissage);

    // The strip of controls along the left edge.
    m_bande = new QWidget(this);
    auto* colonne = new QVBoxLayout(m_bande);
    colonne->setContentsMargins(4, 4, 4, 4);
    m_check1 = new QCheckBox(QStringLiteral("Afficher les photos"), m_bande);
    m_check1->setObjectName(QStringLiteral("Check1"));
    m_check1->setChecked(true);
    m_label1 = new QLabel(m_bande);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_dir1 = new ListeDossiers(m_bande);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_file1 = new ListeFichiers(m_bande);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setMotif(QStringLiteral("*.sqd"));
    m_list1 = new QListWidget(m_bande);
    m_list1->setObjectName(QStringLiteral("List1"));
    m_list1->setSelectionMode(QAbstractItemView::SingleSelection);
    NomsEntiers::suivre(m_list1);
    auto* frame1 = new QGroupBox(QStringLiteral("Col X Lignes"), m_bande);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* options = new QGridLayout(frame1);
    const QList<GrilleApercu::Disposition>& dispositions = GrilleApercu::dispositions();
    for (int i = 0; i < dispositions.size(); ++i) {
        auto* o = new QRadioButton(dispositions[i].legende, frame1);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        o->setToolTip(dispositions[i].bulle);
        // Only the initial arrangement starts checked; the grid's starting size comes from Nbcol
        // and Nblig, not from this button.
        o->setChecked(i == GrilleApercu::DispositionInitiale);
        // i is captured by value, so each button selects its own arrangement.
        connect(o, &QRadioButton::clicked, this, [this, i] { choisitDisposition(i); });
        // Two to a row: the strip is too narrow for three captions.
        options->addWidget(o, i / 2, i % 2);
        m_option1.append(o);
    }
    m_command2 = new QPushButton(QStringLiteral("Impression"), m_bande);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command2->setToolTip(QStringLiteral("Impression d'aperçus de cours sur feuilles comportant 6 vues."));
    m_command1 = new QPushButton(QStringLiteral("&Retour"), m_bande);
    m_command1->setObjectName(QStringLiteral("Command1"));
    colonne->addWidget(m_check1);
    colonne->addWidget(m_label1);
    colonne->addWidget(m_dir1, 1);
    colonne->addWidget(m_file1, 1);
    colonne->addWidget(m_list1, 3);
    colonne->addWidget(frame1);
    colonne->addWidget(m_command2);
    colonne->addWidget(m_command1);

    // The cells, placed by LayoutGrid.
    for (int k = 0; k < GrilleApercu::CellulesMax; ++k) {
        auto* ico = new QLabel(this);
        ico->setObjectName(QStringLiteral("Ico(%1)").arg(k));
        ico->setFrameShape(QFrame::Box);
        ico->setScaledContents(true);
        // The kind and name of an entry without a picture, whole, as plain text.
        ico->setTextFormat(Qt::PlainText);
        ico->setAlignment(Qt::AlignCenter);
        ico->setWordWrap(true);
        // The window itself filters the cells' clicks; the "cellule" property set next is how
        // eventFilter tells which cell was released on.
        ico->installEventFilter(this);
        ico->setProperty("cellule", k);
        m_ico.append(ico);
    }
    // The full view, hidden at rest.
    m_picture1 = new QWidget(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    m_picture1->setAutoFillBackground(true);
    m_image1 = new QLabel(m_picture1);
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_image1->setScaledContents(true);
    m_image1->setWordWrap(true);
    m_image1->setAlignment(Qt::AlignCenter);
    m_image1->setTextFormat(Qt::PlainText);
    m_chargement = new ChargementVue(this);
    // The filter is a child of the window, which owns it; it is set on both the ground and the
    // picture so that a click anywhere on the overlay closes it.
    auto* ferme = new CliqueFerme(this, [this] { fermeVue(); });
    m_picture1->installEventFilter(ferme);
    m_image1->installEventFilter(ferme);
    m_picture1->hide();

    // A new folder re-points the file list at it.
    connect(m_dir1, &ListeDossiers::cheminChange, this, [this](const QString& chemin) { m_file1->setChemin(chemin); });
    // A click on a course file only reads it into the list; the grid refills on the next press in
    // the list.
    connect(m_file1, &QListWidget::itemClicked, this, [this] {
        const QString nom = m_file1->fichier();
        if (!nom.isEmpty())
            litCours(m_dir1->chemin() + u'\\' + nom, QStringLiteral("défaut dans fichier SQD"));
    });
    // Pressing an entry fills the grid starting from it.
    connect(m_list1, &QListWidget::pressed, this, &VisioMain::FillGrid);
    // The checkbox only sets Photo; cells already shown stay as they are until the next fill.
    connect(m_check1, &QCheckBox::clicked, this, [this] { Photo = m_check1->isChecked(); });
    connect(m_command2, &QPushButton::clicked, this, &VisioMain::imprime);
    connect(m_command1, &QPushButton::clicked, this, &VisioMain::retour);

    // Load: the designer's folder, the whole screen, the 6 by 7 grid, then
    // the designer's course when one is open.
    setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    m_dir1->setChemin(m_contexte.dossierCours);
    m_file1->setChemin(m_dir1->chemin());
    // The cells must have their sizes before FillGrid, which puts each cell's size into its decode
    // request.
    LayoutGrid();
    if (!m_contexte.fichierSQD.isEmpty()) {
        litCours(m_contexte.fichierSQD, QStringLiteral("defaut dans fichier SQD"));
        FillGrid();
    }
}

VisioMain::~VisioMain() = default;

QStringList VisioMain::entrees() const
{
    QStringList liste;
    for (int i = 0; i < m_list1->count(); ++i)
        liste.append(m_list1->item(i)->text());
    return liste;
}

QString VisioMain::fichierChoisi() const
{
    return m_file1->fichier();
}

bool VisioMain::remplissageEnCours() const
{
    return m_chargeur->occupe();
}

void VisioMain::litCours(const QString& fichier, const QString& messageDefaut)
{
    // The list is emptied first, so a failed read never leaves the previous course's entries
    // behind.
    m_list1->clear();
    const Deroule::Lecture lecture = Deroule::lire(fichier);
    Chemin = lecture.deroule.chemin;
    // Trailing backslashes are cut, but never below three characters: "D:\Cours\\" becomes
    // "D:\Cours", while "C:\" stays as it is.
    while (Chemin.endsWith(u'\\') && Chemin.size() > 3)
        Chemin.chop(1);
    // The entries read are listed even when the read fails; only the count label is left unchanged
    // then.
    m_list1->addItems(lecture.deroule.entrees);
    // A file without even its views folder line fails as one that cannot be
    // read.
    if (lecture.illisible || lecture.vide) {
        Dialogues::courant().message(this, messageDefaut, QString(), Dialogues::Icone::Aucune);
        return;
    }
    m_label1->setText(QString::number(m_list1->count()) + QStringLiteral(" Vues dans ce cours."));
}

void VisioMain::LayoutGrid()
{
    // The strip and the cell band are given in twips and turned into pixels at the screen's
    // resolution.
    const QSize zone = size();
    const int bande = Twips::versPixels(GrilleApercu::BandeTwips, Ecran::dpi());
    const int haut = Twips::versPixels(GrilleApercu::HautTwips, Ecran::dpi());
    // The strip leaves a 2 pixel gap before the cells, and is at least 1 pixel wide.
    m_bande->setGeometry(0, 0, std::max(1, bande - 2), zone.height());
    for (int k = 0; k < m_ico.size(); ++k) {
        const QRect place = GrilleApercu::cellule(k, Nbcol, Nblig, zone, bande, haut);
        // Cells that GrilleApercu places nowhere for this arrangement are hidden rather than left
        // at their old places.
        if (place.isNull())
            m_ico[k]->hide();
        else {
            m_ico[k]->setGeometry(place);
            m_ico[k]->show();
        }
    }
    // The overlay is fitted to the window again and raised, so it still covers the cells after
    // every relayout.
    m_picture1->setGeometry(rect());
    m_picture1->raise();
}

void VisioMain::resizeEvent(QResizeEvent* evenement)
{
    QWidget::resizeEvent(evenement);
    // Every resize places the strip, the cells and the overlay again.
    LayoutGrid();
}

void VisioMain::choisitDisposition(int option)
{
    // Pending thumbnails belong to the old cell sizes, so they are dropped first.
    m_chargeur->abandonner();
    // Called directly so that the busy cursor ends and grilleRemplie is still sent for the fill
    // cut short.
    finRemplissage();
    for (QLabel* ico : m_ico)
        ico->clear();
    const GrilleApercu::Disposition& d = GrilleApercu::dispositions().at(option);
    Nbcol = d.colonnes;
    Nblig = d.lignes;
    // The cells are placed but stay empty until the next press in the list.
    LayoutGrid();
}

void VisioMain::FillGrid()
{
    const int n = Nbcol * Nblig;
    // A current row counts only while it is also selected; otherwise -1 is passed, which starts
    // the fill at the first entry.
    const int selection = m_list1->currentRow() >= 0 && m_list1->currentItem()->isSelected() ? m_list1->currentRow()
                                                                                             : -1;
    const GrilleApercu::Remplissage r = GrilleApercu::remplissage(selection, m_list1->count(), n);
    // Only the cells of the current arrangement are cleared; cells beyond n are hidden by
    // LayoutGrid.
    for (int k = 0; k < n && k < m_ico.size(); ++k) {
        m_ico[k]->clear();
        m_ico[k]->setToolTip(QString());
    }
    QList<ChargeurVignettes::Demande> demandes;
    for (int i = r.premiere, k = 0; i <= r.derniere && k < n; ++i, ++k) {
        const QString entree = m_list1->item(i)->text();
        // The tooltip keeps the entry's text; ouvreCellule reads it back to know what the cell
        // holds.
        m_ico[k]->setToolTip(entree);
        // A message, an exercise or a document says what it is in its cell;
        // a document's picture, when it is one, takes the cell once decoded.
        const GenreEntree genre = EntreeDeroule::genre(entree, Chemin, &ExisteFichier);
        if (const QString legende = EntreeDeroule::legende(genre, entree); !legende.isEmpty()) {
            m_ico[k]->setText(legende);
            if (genre != GenreEntree::EntreeDocument)
                continue;
        }
        // A program is never decoded, and photos are decoded only while Photo is set; these cells
        // keep their caption or stay blank.
        if (EntreeDeroule::estProgramme(entree) || (EntreeDeroule::estPhoto(entree, Qt::CaseSensitive) && !Photo))
            continue;
        // Each request carries the cell's index, the entry's file under Chemin and the cell's
        // size, so the picture is decoded at the size it is shown.
        demandes.append({k, Chemin + u'\\' + entree, m_ico[k]->size()});
    }
    if (r.derniere >= r.premiere)
        m_list1->setCurrentRow(r.derniere);
    // The busy cursor is set only once, and only when there is something to decode.
    if (!m_sablier && !demandes.isEmpty())
        m_sablier.emplace(Qt::BusyCursor);
    m_chargeur->charger(demandes);
}

void VisioMain::vignette(int k, const QImage& image)
{
    // Late or failed results are ignored: an index outside the cells or a null image leaves the
    // cell with its caption.
    if (k >= 0 && k < m_ico.size() && !image.isNull())
        m_ico[k]->setPixmap(QPixmap::fromImage(image));
}

void VisioMain::finRemplissage()
{
    m_sablier.reset();
    Q_EMIT grilleRemplie();
}

void VisioMain::ouvreCellule(int k)
{
    // value() yields null for an index outside the cells, which gives an empty entry and a blank
    // overlay.
    const QString entree = m_ico.value(k) ? m_ico[k]->toolTip() : QString();
    if (EntreeDeroule::estProgramme(entree)) {
        // A program is started instead of shown, and the overlay is not opened.
        LigneCommande::lancer(entree); // a program that cannot start is passed over
        return;
    }
    const QSize fenetre = size();
    const bool photo = EntreeDeroule::estPhoto(entree, Qt::CaseSensitive);
    QPalette fond = m_picture1->palette();
    // A photo is shown on black, any other view on white.
    fond.setColor(QPalette::Window, photo ? Qt::black : Qt::white);
    m_picture1->setPalette(fond);
    m_picture1->setGeometry(rect());
    m_image1->clear();
    m_picture1->show();
    m_picture1->raise();
    // With no entry, the overlay stays blank; a click still closes it.
    if (entree.isEmpty())
        return;
    // A photo keeps its proportions, fitted to the window; a view is
    // stretched to the whole window. Either is decoded at that size only,
    // off the window's thread.
    const auto place = [photo, fenetre](const QSize& naturelle) {
        return photo ? naturelle.scaled(fenetre, Qt::KeepAspectRatio) : fenetre;
    };
    // The decode size never exceeds the file's own size: a 4000×3000 photo in a 1920×1080 window
    // is decoded at 1440×1080, while an 800×600 view is decoded at 800×600 and then stretched to
    // the window.
    m_chargement->charger(Chemin + u'\\' + entree, [place](const QSize& naturelle) {
        const QSize p = place(naturelle);
        return QSize(std::min(p.width(), naturelle.width()), std::min(p.height(), naturelle.height()));
    });
    // Earlier handlers are dropped first, so only this opening's handler, with its own window
    // size, receives the result.
    disconnect(m_chargement, &ChargementVue::chargee, this, nullptr);
    connect(m_chargement, &ChargementVue::chargee, this,
            [this, place, fenetre](const QString&, const QImage& image, const QSize& naturelle, const QString& refus) {
                if (image.isNull()) {
                    // A view refused unread is named on the empty screen.
                    m_image1->setGeometry(QRect(QPoint(), fenetre));
                    m_image1->setText(refus);
                    return;
                }
                const QSize p = place(naturelle);
                m_image1->setPixmap(QPixmap::fromImage(image));
                // The picture is centred: 1440×1080 in a 1920×1080 window starts at x = 240, y =
                // 0.
                m_image1->setGeometry((fenetre.width() - p.width()) / 2, (fenetre.height() - p.height()) / 2, p.width(),
                                      p.height());
            });
}

void VisioMain::fermeVue()
{
    // The pending decode is dropped, so a late result does not show once the overlay is closed.
    m_chargement->abandonner();
    m_image1->clear();
    m_picture1->hide();
}

bool VisioMain::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease) {
        const QVariant k = objet->property("cellule");
        if (k.isValid()) {
            // Only the cells carry the property, so releases on any other watched object go on to
            // the base filter.
            ouvreCellule(k.toInt());
            return true;
        }
    }
    return QWidget::eventFilter(objet, evenement);
}

void VisioMain::imprime()
{
    // The course file selected in the designer's list, else the course open
    // in the designer (one opened from the command line has none selected).
    const QString fichier = m_contexte.fichierCours.isEmpty() ? CheminWindows::nom(m_contexte.fichierSQD)
                                                              : m_contexte.fichierCours;
    ImpAperC planches(this, fichier);
    // The contact sheet dialog is modal and lives only for the length of exec().
    planches.exec();
}

void VisioMain::retour()
{
    close();
}

void VisioMain::closeEvent(QCloseEvent* evenement)
{
    // Thumbnails still pending are dropped before ferme() is sent; after the base closes,
    // WA_DeleteOnClose deletes the window.
    m_chargeur->abandonner();
    Q_EMIT ferme();
    QWidget::closeEvent(evenement);
}
