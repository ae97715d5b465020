/*
 * A window that lists a folder's files, previews the one clicked and prints the selected ones as
 * pictures, one job per file. The drive, folder and file lists feed one another through signals:
 * choosing a drive resets the folder, and choosing a folder fills the file list again. The
 * printing is driven by CadreImpression, to which imprime passes the file list and three
 * callbacks, for the preview, for a row's full path and for printing one decoded picture.
 * closeEvent asks it whether a run must end before the window may close.
 */
#include "Imprimante.h"
#include <algorithm>
#include "EtiquetteVue.h"
#include "CheminWindows.h"
#include "ListeDossiers.h"
#include "ListeFichiers.h"
#include "ListeLecteurs.h"
#include "NomsEntiers.h"
#include "PageImprimee.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

Imprimante::Imprimante(const QString& dossierVues, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Imprimante"));
    setWindowTitle(QStringLiteral("Impression"));
    // The window is deleted once it has closed, so the ferme() emitted in closeEvent is the last
    // point at which it can be reached.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    m_image1 = new QLabel(this);
    m_image1->setObjectName(QStringLiteral("Image1"));
    // The preview is decoded through m_vue into m_image1, which scales its contents to its fixed
    // size of 480 by 360.
    m_vue = new EtiquetteVue(m_image1, this);
    m_image1->setFrameShape(QFrame::Box);
    m_image1->setScaledContents(true);
    m_image1->setFixedSize(480, 360);
    m_drive1 = new ListeLecteurs(this);
    m_drive1->setObjectName(QStringLiteral("Drive1"));
    m_dir1 = new ListeDossiers(this);
    m_dir1->setObjectName(QStringLiteral("Dir1"));
    m_file1 = new ListeFichiers(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_file1->listerVues();
    NomsEntiers::suivre(m_file1);
    m_command3 = new QPushButton(QStringLiteral("Imprime les vues séléctionnées"), this);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command2 = new QPushButton(QStringLiteral("Retour"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_cadre = new CadreImpression(this, {m_command3, m_command2}, CadreImpression::Retrait::Desactiver);
    connect(m_cadre, &CadreImpression::terminee, this, &Imprimante::impressionFinie);

    auto* grille = new QGridLayout(this);
    auto* droite = new QVBoxLayout;
    droite->addWidget(m_drive1);
    droite->addWidget(m_dir1, 1);
    droite->addWidget(m_file1, 2);
    grille->addWidget(m_image1, 0, 0);
    grille->addLayout(droite, 0, 1);
    auto* bas = new QHBoxLayout;
    bas->addWidget(m_command3);
    bas->addWidget(m_cadre->progression(), 1);
    bas->addWidget(m_cadre->stop());
    bas->addWidget(m_command2);
    grille->addLayout(bas, 1, 0, 1, 2);

    connect(m_drive1, &ListeLecteurs::lecteurChange, this, [this](QChar lettre) {
        // A drive that cannot be read leaves the folder where it was.
        m_dir1->setChemin(QString(lettre) + QStringLiteral(":\\"));
    });
    connect(m_dir1, &ListeDossiers::cheminChange, this, [this](const QString& chemin) { m_file1->setChemin(chemin); });
    connect(m_file1, &QListWidget::itemClicked, this, &Imprimante::apercu);
    connect(m_command3, &QPushButton::clicked, this, &Imprimante::imprime);
    connect(m_command2, &QPushButton::clicked, this, &QWidget::close);

    // Only a folder that could be opened moves the drive list, to its first character, the drive
    // letter; otherwise both lists stay where they were, and the files follow whatever folder the
    // folder list holds.
    if (m_dir1->setChemin(dossierVues))
        m_drive1->setLecteur(m_dir1->chemin().at(0));
    m_file1->setChemin(m_dir1->chemin());
}

void Imprimante::apercu()
{
    const QString chemin = m_file1->cheminFichier();
    if (chemin.isEmpty())
        return;
    const QSize place = m_image1->size();
    // The preview is the picture's own size capped by the label on each side, e.g. 1024 by 768
    // becomes 480 by 360 and 300 by 200 stays as it is.
    const auto taille = [place](const QSize& naturelle) {
        return QSize(std::min(naturelle.width(), place.width()), std::min(naturelle.height(), place.height()));
    };
    // Decoded off the window's thread; a file that is no picture leaves the
    // former picture in place.
    m_vue->montrer(chemin, EtiquetteVue::SiIllisible::Garder, taille);
}

void Imprimante::imprime()
{
    // A click while a run is under way is ignored, so two runs never share the list.
    if (m_cadre->enCours())
        return;
    // Runs through the selected rows of the file list; a row's path is the current folder joined
    // with that item's text, read when the run reaches the row.
    m_cadre->imprimerChoisis(
        *m_file1, [this] { apercu(); },
        [this](int ligne) { return CheminWindows::joindre(m_file1->chemin(), m_file1->item(ligne)->text()); },
        [](int, const ImagesImpression::Image& vue) {
            // A file that is no picture prints no page; a view refused
            // unread prints its empty place, named.
            if (vue.image.isNull() && vue.refus.isEmpty())
                return Impression::Resultat::Imprime;
            // Wider than tall prints landscape and anything else portrait, e.g. 800 by 600 is
            // landscape, while 600 by 800 and a square are portrait.
            const auto orientation = vue.naturelle.width() > vue.naturelle.height() ? QPageLayout::Landscape
                                                                                    : QPageLayout::Portrait;
            return SerieImpression::imprimerPage(
                QStringLiteral("Impression"), orientation, [&vue](QPainter& peintre, QPrinter& imprimante) {
                    // The paper less 1000 twips (50 points) each way, from the
                    // top left corner of the printable area, and no larger
                    // than that area: the whole picture reaches the paper.
                    const QRectF papier = imprimante.paperRect(QPrinter::DevicePixel);
                    const QRectF zone = SerieImpression::zoneImprimable(imprimante);
                    // 50 points in device pixels: at 600 dpi, 50 × 600 / 72 ≈ 417.
                    const double marge = 50.0 * imprimante.resolution() / 72.0;
                    // Each side is the paper less the margin, capped by the printable area, e.g.
                    // with paper 4960 pixels wide at 600 dpi and an area 4800 wide, the width is
                    // min(4543, 4800) = 4543.
                    const QRectF place(0, 0, std::min(papier.width() - marge, zone.width()),
                                       std::min(papier.height() - marge, zone.height()));
                    if (vue.image.isNull())
                        PageImprimee::substitut(peintre, place, vue.refus);
                    else
                        peintre.drawImage(place, vue.image);
                });
        });
}

void Imprimante::closeEvent(QCloseEvent* evenement)
{
    // A run under way is stopped first; the window closes once it ends.
    if (m_cadre->retenirFermeture()) {
        // The close is refused for now; the run is asked to stop instead.
        evenement->ignore();
        return;
    }
    // Emitted only when the close goes through, just before the window is deleted.
    Q_EMIT ferme();
    QWidget::closeEvent(evenement);
}
