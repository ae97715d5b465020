#include "ImpAperC.h"
#include "CadreImpression.h"
#include "ImagesPlanche.h"
#include "PageImprimee.h"
#include "PlancheContact.h"
#include "RepeintImmediat.h"
#include "SerieImpression.h"
#include "VisioMain.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
// What a place shows before its picture comes back: a light frame.
QPixmap attente(const QSize& taille)
{
    QPixmap p(taille);
    p.fill(QColor(248, 248, 248));
    QPainter peintre(&p);
    peintre.setPen(QColor(200, 200, 200));
    peintre.drawRect(QRect(QPoint(0, 0), taille).adjusted(0, 0, -1, -1));
    return p;
}

// What a place shows when its entry names no readable picture.
QPixmap substitut(const QSize& taille)
{
    QPixmap p(taille);
    p.fill(Qt::white);
    QPainter peintre(&p);
    PageImprimee::substitut(peintre, QRectF(QPointF(0, 0), QSizeF(taille)));
    return p;
}
}

QSize ImpAperC::taillePapier()
{
    // A place is 495 by 250 thousandths of the printable area: about 9.4 by
    // 6.9 cm on A4, 1100 by 820 dots at 300 dots an inch.
    return QSize(1120, 840);
}

ImpAperC::ImpAperC(VisioMain* apercu, const QString& fichierConcepteur)
    : QDialog(apercu)
    , m_apercu(apercu)
    , m_fichierConcepteur(fichierConcepteur)
{
    setObjectName(QStringLiteral("ImpAperC"));
    setWindowTitle(QStringLiteral("Impression d'aperçu"));
    setModal(true);
    const Sablier sablier;
    Chemin = apercu->Chemin + u'\\';
    m_list1 = apercu->entrees();
    NbPages = PlancheContact::nombrePages(int(m_list1.size()));

    // The page buttons, in a column that scrolls however long the course.
    auto* pages = new QWidget;
    auto* colonnePages = new QVBoxLayout(pages);
    colonnePages->setSpacing(0);
    for (int i = 0; i < NbPages; ++i) {
        auto* b = new QRadioButton(PlancheContact::nomPage(i), pages);
        b->setObjectName(QStringLiteral("Page(%1)").arg(i));
        connect(b, &QRadioButton::clicked, this, [this, i] { affichePage(i); });
        colonnePages->addWidget(b);
        m_page.append(b);
    }
    colonnePages->addStretch();
    auto* defile = new QScrollArea(this);
    defile->setWidget(pages);
    defile->setFixedWidth(120);

    // The white sheet with its six places and their captions.
    auto* feuille = new QWidget(this);
    feuille->setAutoFillBackground(true);
    QPalette blanc = feuille->palette();
    blanc.setColor(QPalette::Window, Qt::white);
    feuille->setPalette(blanc);
    auto* grille = new QGridLayout(feuille);
    for (int k = 0; k < PlancheContact::VuesParPage; ++k) {
        auto* image = new QLabel(feuille);
        image->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        image->setScaledContents(true);
        image->setFixedSize(240, 160);
        image->setFrameShape(QFrame::Box);
        auto* legende = new QLabel(feuille);
        legende->setObjectName(QStringLiteral("LabIm(%1)").arg(k));
        legende->setTextFormat(Qt::PlainText);
        grille->addWidget(image, (k / 2) * 2, k % 2);
        grille->addWidget(legende, (k / 2) * 2 + 1, k % 2);
        m_image.append(image);
        m_labIm.append(legende);
    }
    m_label2 = new QLabel(feuille);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setTextFormat(Qt::PlainText);
    grille->addWidget(m_label2, 6, 0, 1, 2, Qt::AlignHCenter);

    m_label1 = new QLabel(QString::number(NbPages) + QStringLiteral(" pages"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_command2 = new QPushButton(QStringLiteral("Imprimer la &Page sélectionnée"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command3 = new QPushButton(QStringLiteral("Imprimer &Toutes les pages"), this);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_cadre = new CadreImpression(this, {m_command2, m_command3}, CadreImpression::Retrait::Desactiver, true);
    connect(m_cadre, &CadreImpression::terminee, this, &ImpAperC::impressionFinie);
    m_command1 = new QPushButton(QStringLiteral("&Retour"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(m_label1);
    boutons->addWidget(m_command2);
    boutons->addWidget(m_command3);
    boutons->addWidget(m_cadre->stop());
    boutons->addWidget(m_cadre->progression());
    boutons->addStretch();
    boutons->addWidget(m_command1);
    auto* rangee = new QHBoxLayout(this);
    rangee->addWidget(defile);
    rangee->addWidget(feuille, 1);
    rangee->addLayout(boutons);

    // Screen pictures at the size of their places; paper pictures for two
    // sheets at most (the one printing and the next).
    m_ecran = new ImagesPlanche(m_image.first()->size(), this);
    connect(m_ecran, &ImagesPlanche::placeChargee, this, &ImpAperC::montrePlace);
    connect(m_ecran, &ImagesPlanche::completee, this, &ImpAperC::plancheAffichee);
    for (ImagesPlanche*& p : m_papier)
        p = new ImagesPlanche(taillePapier(), this);

    connect(m_command2, &QPushButton::clicked, this, [this] {
        m_cadre->executerDiffere(1, [this](int, const SerieImpression::ResultatPage& fin) {
            if (Impression::disponible())
                PrintPage(fin);
            else
                fin(Impression::Resultat::PasDImprimante);
        });
    });
    connect(m_command3, &QPushButton::clicked, this, &ImpAperC::imprimeTout);
    connect(m_command1, &QPushButton::clicked, this, &ImpAperC::reject);

    m_page.first()->setChecked(true);
    affichePage(0);
}

void ImpAperC::affichePage(int page)
{
    P = page + 1;
    const QStringList entrees = PlancheContact::entreesDePage(m_list1, page);
    for (int k = 0; k < PlancheContact::VuesParPage; ++k)
        m_labIm[k]->setText(PlancheContact::legende(entrees.value(k)));
    QString nom = m_apercu->fichierChoisi();
    if (nom.isEmpty())
        nom = m_fichierConcepteur;
    if (!nom.isEmpty())
        m_label2->setText(PlancheContact::pied(nom, page));
    m_ecran->charger(Chemin, m_list1, page);
    for (int k = 0; k < PlancheContact::VuesParPage; ++k)
        montrePlace(k);
}

bool ImpAperC::chargementEnCours() const
{
    return !m_ecran->complete();
}

void ImpAperC::montrePlace(int k)
{
    QLabel* place = m_image.value(k);
    if (!place)
        return;
    switch (m_ecran->etat(k)) {
    case ImagesPlanche::Etat::Vide: place->clear(); break;
    case ImagesPlanche::Etat::EnAttente: place->setPixmap(attente(place->size())); break;
    case ImagesPlanche::Etat::Illisible: place->setPixmap(substitut(place->size())); break;
    case ImagesPlanche::Etat::Prete: place->setPixmap(QPixmap::fromImage(m_ecran->images().at(k))); break;
    }
}

ImagesPlanche* ImpAperC::papier(int page)
{
    ImagesPlanche* p = m_papier[page % 2];
    p->charger(Chemin, m_list1, page);
    return p;
}

void ImpAperC::PrintPage(const std::function<void(Impression::Resultat)>& fin)
{
    // The sheet shown now is the one printed, even when another is shown
    // while its pictures are decoded.
    const int page = P - 1;
    QStringList legendes;
    for (QLabel* l : std::as_const(m_labIm))
        legendes.append(l->text());
    const QString pied = m_label2->text();
    ImagesPlanche* images = papier(page);
    const auto imprimer = [this, images, page, legendes, pied, fin] {
        // A stop, or pictures of another sheet, give up the page.
        if (!images->complete() || images->page() != page || m_cadre->serie()->interrompue()) {
            fin(Impression::Resultat::Imprime);
            return;
        }
        const QList<QImage> dessins = images->images();
        fin(SerieImpression::imprimerPage(
            QStringLiteral("Impression d'aperçu"), QPageLayout::Portrait, [&](QPainter& peintre, QPrinter& imprimante) {
                PlancheContact::dessiner(peintre,
                                         QRectF(QPointF(0, 0), imprimante.pageRect(QPrinter::DevicePixel).size()),
                                         dessins, legendes, pied);
            }));
    };
    if (images->complete()) {
        imprimer();
        return;
    }
    // The window lives on while the pictures are decoded, with the busy
    // pointer; the wait ends with the pictures or a stop, and with the
    // window (the pointer given back, nothing printed).
    auto* attente = new QObject(this);
    m_sablierImages.emplace(Qt::BusyCursor);
    const auto reprendre = [this, attente, imprimer] {
        // Gone, the wait answers nothing more; the pointer is back.
        const auto suite = imprimer;
        delete attente;
        m_sablierImages.reset();
        suite();
    };
    connect(images, &ImagesPlanche::completee, attente, reprendre);
    connect(m_cadre->serie(), &SerieImpression::interruptionDemandee, attente, reprendre);
}

void ImpAperC::imprimeTout()
{
    m_cadre->executerDiffere(NbPages, [this](int i, const SerieImpression::ResultatPage& fin) {
        m_page[i]->setChecked(true);
        affichePage(i);
        // The next sheet's pictures are decoded while this one prints.
        papier(i);
        if (i + 1 < NbPages)
            papier(i + 1);
        // The author sees the sheet that prints.
        RepeintImmediat::fenetre(this);
        if (Impression::disponible())
            PrintPage(fin);
        else
            fin(Impression::Resultat::PasDImprimante);
    });
}

void ImpAperC::reject()
{
    // A run under way stops first; the window closes once it ends.
    if (m_cadre->retenirFermeture())
        return;
    QDialog::reject();
}
