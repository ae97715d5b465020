/*
 * Builds and runs the full-screen preview grid. The constructor makes the widgets, then ouvrir
 * reads the course file and picks the starting row, and disposer lays everything out in twips.
 * RemplitGrilleDeroule or RemplitGrilleDossier chooses a range of names, and remplir captions the
 * cells and hands picture requests to a ChargeurVignettes. The loader returns each decoded picture
 * through vignette and signals finie, which clears the busy cursor and emits grilleRemplie. An
 * event filter turns presses on either list into a deferred refill, and a left release on a cell
 * into ico_Click.
 */
#include "Apercu.h"
#include "ChargeurVignettes.h"
#include "CheminWindows.h"
#include "CouleurBGR.h"
#include "Deroule.h"
#include "Dialogues.h"
#include "DossierProgramme.h"
#include "Ecran.h"
#include "EntreeDeroule.h"
#include "ExisteFichier.h"
#include "HoteFenetres.h"
#include "LigneCommande.h"
#include "MoniteurLecteur.h"
#include "ListeFichiers.h"
#include "NavigationCours.h"
#include "NomsEntiers.h"
#include "ReglagesRegistre.h"
#include "ReglesApercu.h"
#include "Twips.h"
#include "VueAgrandie.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {
const QString sectionPositions = QStringLiteral("Positions");
const QString clePhotos = QStringLiteral("PhotoApercu");

// Converts a rectangle in twips to pixels at the screen's dpi, with 1440 twips to the inch; at 96
// dpi, 1440 twips give 96 pixels. Each edge is rounded on its own so that neighbouring cells meet,
// and width and height stay at least 1 pixel.
QRect enPixels(const QRectF& twips)
{
    const double dpi = Ecran::dpi();
    const auto px = [dpi](double t) { return int(std::lround(t * dpi / 1440.0)); };
    const int gauche = px(twips.left()), haut = px(twips.top());
    return QRect(gauche, haut, std::max(1, px(twips.right()) - gauche), std::max(1, px(twips.bottom()) - haut));
}

}

// When ouvrir fails, the message is shown and the window closes before the grid is filled or
// shown.
Apercu::Apercu(HoteFenetres& principale, const NavigationCours& cours)
    : FenetreLecteur(principale, QStringLiteral("Apercu"), true, true)
    , m_dossierPrincipal(cours.chemin())
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Apercu"));
    // The loader is a child of the window. Its finie signal ends the busy state that remplir
    // started.
    m_chargeur = new ChargeurVignettes(this);
    connect(m_chargeur, &ChargeurVignettes::vignette, this, &Apercu::vignette);
    connect(m_chargeur, &ChargeurVignettes::finie, this, [this] {
        occupe(false);
        Q_EMIT grilleRemplie();
    });

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The filter sits on the viewport because mouse presses on the list's items reach the
    // viewport, not the list widget itself.
    List1->viewport()->installEventFilter(this);
    NomsEntiers::suivre(List1);
    File1 = new ListeFichiers(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setSelectionMode(QAbstractItemView::SingleSelection);
    File1->listerVues();
    File1->setAutoFillBackground(true);
    QPalette vert = File1->palette();
    vert.setColor(QPalette::Base, CouleurBGR::versQColor(0xC0FFC0));
    File1->setPalette(vert);
    File1->viewport()->installEventFilter(this);
    // The folder list stays hidden until "Totale" is ticked, and disposer gives it the same place
    // as List1.
    File1->hide();
    NomsEntiers::suivre(File1);

    Check1 = new QCheckBox(QStringLiteral("Photos"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setToolTip(QStringLiteral("Afficher ou non les photos."));
    Check2 = new QCheckBox(QStringLiteral("Totale"), this);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setToolTip(
        QStringLiteral("Permet de voir toutes les vues du répertoire de travail, par ordre alphabétique"));
    Command1 = new QPushButton(QStringLiteral("&Retour"), this);
    Command1->setObjectName(QStringLiteral("Command1"));

    // There is one framed label per cell. Each has the filter installed so that its mouse release
    // opens the entry.
    for (int k = 0; k < ReglesApercu::Cellules; ++k) {
        auto* ico = new QLabel(this);
        ico->setObjectName(QStringLiteral("Ico(%1)").arg(k));
        ico->setFrameShape(QFrame::Box);
        ico->setLineWidth(1);
        ico->setScaledContents(true);
        ico->setAlignment(Qt::AlignCenter);
        ico->setWordWrap(true);
        ico->installEventFilter(this);
        Ico.append(ico);
    }
    Picture1 = new VueAgrandie(this);
    // The enlarged view's revoir runs the cell click again, and merci leaves the preview the way
    // "Retour" does.
    connect(Picture1, &VueAgrandie::revoir, this, &Apercu::ico_Click);
    connect(Picture1, &VueAgrandie::merci, this, &Apercu::Command1_Click);

    connect(Check1, &QCheckBox::clicked, this, [this](bool coche) {
        // The choice is stored at once under Positions/PhotoApercu. It acts on the next fill, not
        // on the cells already shown.
        Photo = coche ? -1 : 0;
        ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), sectionPositions, clePhotos,
                                                 ReglesApercu::textePhotos(coche));
    });
    connect(Check2, &QCheckBox::clicked, this, [this](bool coche) {
        // The folder is listed again only when the box is ticked. Unticking only swaps which list
        // is visible.
        if (coche)
            File1->setChemin(m_dossierPrincipal);
        File1->setVisible(coche);
        List1->setVisible(!coche);
    });
    connect(Command1, &QPushButton::clicked, this, &Apercu::Command1_Click);

    if (!ouvrir(cours)) {
        Dialogues::courant().message(this, QStringLiteral("défaut dans fichier SQD"), QString(),
                                     Dialogues::Icone::Aucune);
        close();
        return;
    }
    RemplitGrilleDeroule();
    show();
}

Apercu::~Apercu() = default;

bool Apercu::ouvrir(const NavigationCours& cours)
{
    // A missing key reads as "True", so photos are on by default.
    const QString photos = ReglagesRegistre::courant().LitReglage(DossierProgramme::nomApplication(),
                                                                   sectionPositions, clePhotos,
                                                                   QStringLiteral("True"));
    const bool actives = ReglesApercu::photosActives(photos);
    Check1->setChecked(actives);
    Photo = actives ? -1 : 0;
    if (!actives) // as unchecking the box does
        ReglagesRegistre::courant().EcritReglage(DossierProgramme::nomApplication(), sectionPositions, clePhotos,
                                                 ReglesApercu::textePhotos(false));
    disposer();

    List1->clear();
    const Deroule::Lecture lecture = Deroule::lire(cours.fichier());
    if (lecture.illisible)
        return false;
    Chemin = lecture.deroule.chemin;
    for (const QString& e : lecture.deroule.entrees)
        List1->addItem(e);
    const int etap = cours.etap();
    // An empty list, or a step outside the rows read, makes the constructor report the fault in
    // the SQD file.
    if (List1->count() == 0 || etap < 0 || etap >= List1->count())
        return false;
    const int premiere = ReglesApercu::premiereALOuverture(etap);
    List1->setCurrentRow(premiere, QItemSelectionModel::ClearAndSelect);
    return true;
}

void Apercu::disposer()
{
    // All the geometry below is in twips of the current screen.
    const QSize ecran = Ecran::tailleTwips();
    MoniteurLecteur::couvrir(this, m_principale.fenetre());
    // The list leaves room below it for the two boxes and "Retour", all
    // on the screen.
    // The lists as wide as the column before the first cell, as the boxes.
    const int hauteurListe = ecran.height() - 1050;
    List1->setGeometry(Twips::versPixels(60, 100, 925, hauteurListe));
    File1->setGeometry(List1->geometry());
    const int hautPhotos = hauteurListe + 100, hautTotale = hautPhotos + 250;
    // The boxes as wide as the column before the first cell, so that their
    // captions show whole.
    Check1->setGeometry(Twips::versPixels(60, hautPhotos, 925, 255));
    Check2->setGeometry(Twips::versPixels(60, hautTotale, 925, 255));
    Command1->setGeometry(Twips::versPixels(120, hautTotale + 255, 810, 435));
    for (int k = 0; k < Ico.size(); ++k)
        Ico[k]->setGeometry(enPixels(ReglesApercu::cellule(k, QSizeF(ecran))));
}

void Apercu::viderCellules()
{
    // The loader is told to drop its work and the busy cursor goes before the cells are emptied
    // for a new range.
    m_chargeur->abandonner();
    occupe(false);
    for (QLabel* ico : std::as_const(Ico)) {
        ico->clear();
        ico->setToolTip(QString());
    }
}

void Apercu::RemplitGrilleDeroule()
{
    viderCellules();
    // The range runs from the list's current row and is bounded by the row count.
    const ReglesApercu::Plage p = ReglesApercu::plageDeroule(List1->currentRow(), List1->count());
    QStringList noms;
    for (int i = p.premiere; i <= p.derniere; ++i) {
        // The entries shown are highlighted; the last becomes the current one.
        List1->setCurrentRow(i, QItemSelectionModel::Select);
        noms.append(List1->item(i)->text());
    }
    remplir(noms, false);
}

void Apercu::RemplitGrilleDossier()
{
    viderCellules();
    // Finds the first selected file by scanning, or -1 when none is selected; plageDossier works
    // from that, the current row and the count.
    int premiereChoisie = -1;
    for (int i = 0; i < File1->count() && premiereChoisie < 0; ++i)
        if (File1->item(i)->isSelected())
            premiereChoisie = i;
    const ReglesApercu::Plage p = ReglesApercu::plageDossier(premiereChoisie, File1->currentRow(), File1->count());
    QStringList noms;
    for (int i = p.premiere; i <= p.derniere; ++i) {
        // Moving the current row along the range leaves it on the last name shown.
        File1->setCurrentRow(i);
        noms.append(File1->item(i)->text());
    }
    remplir(noms, true);
}

void Apercu::remplir(const QStringList& noms, bool dossier)
{
    QList<ChargeurVignettes::Demande> demandes;
    // Names beyond the cell count are dropped. Cells beyond the names stay as viderCellules left
    // them.
    for (int k = 0; k < noms.size() && k < Ico.size(); ++k) {
        const QString& nom = noms[k];
        Ico[k]->setToolTip(nom);
        // A message, an exercise or a document says what it is in its cell;
        // a document's picture, when it is one, takes the cell once decoded.
        Ico[k]->setText(EntreeDeroule::legende(EntreeDeroule::genre(nom, Chemin, &ExisteFichier), nom));
        // No picture is requested when the rules say so (photos off, folder mode or kind of
        // entry), or when the name is not a plain file name. Only files directly inside Chemin are
        // ever read.
        if (ReglesApercu::sansImage(nom, Photo != 0, dossier) || !CheminWindows::nomSimple(nom))
            continue;
        // Each request carries the cell index, the full path and the cell's pixel size, so
        // decoding happens at display size.
        demandes.append({k, CheminWindows::joindre(Chemin, nom), Ico[k]->size()});
    }
    // The busy cursor shows only when there is something to decode.
    occupe(!demandes.isEmpty());
    m_chargeur->charger(demandes);
}

void Apercu::vignette(int cellule, const QImage& image)
{
    // Indexes outside the grid and null images are ignored, so a cell whose picture failed keeps
    // its caption.
    if (cellule >= 0 && cellule < Ico.size() && !image.isNull())
        Ico[cellule]->setPixmap(QPixmap::fromImage(image));
}

bool Apercu::remplissageEnCours() const
{
    return m_chargeur->occupe();
}

void Apercu::ico_Click(int index)
{
    // The entry's name is kept in the cell's tooltip. An index outside the grid gives an empty
    // name.
    const QString nom = index >= 0 && index < Ico.size() ? Ico[index]->toolTip() : QString();
    Picture1->etiqueter(nom, index);
    switch (ReglesApercu::action(nom)) {
    case ReglesApercu::Action::Programme:
        LigneCommande::lancer(nom); // a program that cannot start is passed over
        break;
    case ReglesApercu::Action::Exercice:
        Dialogues::courant().message(this, EntreeDeroule::texteExercice(nom),
                                     QStringLiteral("Veuillez effectuer l'exercice suivant:"),
                                     Dialogues::Icone::Aucune);
        break;
    case ReglesApercu::Action::Message:
        Dialogues::courant().message(this, EntreeDeroule::texteMessage(nom), QStringLiteral("Messieurs - Dames..."),
                                     Dialogues::Icone::Aucune);
        break;
    // The enlarged view looks the name up in the course's views folder.
    case ReglesApercu::Action::Agrandir: Picture1->montrer(Chemin, nom); break;
    }
}

void Apercu::Command1_Click()
{
    viderCellules();
    // The main window is shown, raised and activated before the preview closes, so focus goes back
    // to it.
    QWidget* principale = m_principale.fenetre();
    principale->show();
    principale->raise();
    principale->activateWindow();
    close();
}

void Apercu::dechargement()
{
    viderCellules();
    // On unload, decoding stops and any enlarged view is closed.
    Picture1->FermeZoom();
}

void Apercu::occupe(bool oui)
{
    // While the optional Sablier exists it holds the busy cursor, and reset restores the pointer.
    // A second occupe(true) does not stack another one.
    if (!oui)
        m_sablier.reset();
    else if (!m_sablier)
        m_sablier.emplace(Qt::BusyCursor);
}

bool Apercu::eventFilter(QObject* objet, QEvent* evenement)
{
    // Presses fall through to the base filter, so the list still handles them itself.
    if (evenement->type() == QEvent::MouseButtonPress) {
        // The list takes the press first (its current item may change), then the grid follows it.
        if (objet == List1->viewport())
            QTimer::singleShot(0, this, &Apercu::RemplitGrilleDeroule);
        else if (objet == File1->viewport())
            QTimer::singleShot(0, this, &Apercu::RemplitGrilleDossier);
    } else if (evenement->type() == QEvent::MouseButtonRelease) {
        // indexOf gives -1 for anything that is not one of the cell labels.
        const qsizetype k = Ico.indexOf(qobject_cast<QLabel*>(objet));
        if (k >= 0 && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
            ico_Click(int(k));
            // A left release on a cell is consumed. Other buttons and other objects go on to the
            // base filter.
            return true;
        }
    }
    return FenetreLecteur::eventFilter(objet, evenement);
}
