#include "ImpAperC.h"
#include "ChargeurImage.h"
#include "Dialogues.h"
#include "PageImprimee.h"
#include "PlancheContact.h"
#include "SerieImpression.h"
#include "VisioMain.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

ImpAperC::ImpAperC(VisioMain* apercu, const QString& fichierConcepteur)
    : QDialog(apercu)
    , m_apercu(apercu)
    , m_fichierConcepteur(fichierConcepteur)
{
    setObjectName(QStringLiteral("ImpAperC"));
    setWindowTitle(QStringLiteral("Impression d'aperçu"));
    setModal(true);
    m_serie = new SerieImpression(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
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
        grille->addWidget(image, (k / 2) * 2, k % 2);
        grille->addWidget(legende, (k / 2) * 2 + 1, k % 2);
        m_image.append(image);
        m_labIm.append(legende);
        m_images.append(QImage());
    }
    m_label2 = new QLabel(feuille);
    m_label2->setObjectName(QStringLiteral("Label2"));
    grille->addWidget(m_label2, 6, 0, 1, 2, Qt::AlignHCenter);

    m_label1 = new QLabel(QString::number(NbPages) + QStringLiteral(" pages"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_command2 = new QPushButton(QStringLiteral("Imprimer la &Page sélectionnée"), this);
    m_command2->setObjectName(QStringLiteral("Command2"));
    m_command3 = new QPushButton(QStringLiteral("Imprimer &Toutes les pages"), this);
    m_command3->setObjectName(QStringLiteral("Command3"));
    m_command4 = new QPushButton(QStringLiteral("&Stoppe l'impression"), this);
    m_command4->setObjectName(QStringLiteral("Command4"));
    m_command1 = new QPushButton(QStringLiteral("&Retour"), this);
    m_command1->setObjectName(QStringLiteral("Command1"));
    auto* boutons = new QVBoxLayout;
    boutons->addWidget(m_label1);
    boutons->addWidget(m_command2);
    boutons->addWidget(m_command3);
    boutons->addWidget(m_command4);
    boutons->addStretch();
    boutons->addWidget(m_command1);
    auto* rangee = new QHBoxLayout(this);
    rangee->addWidget(defile);
    rangee->addWidget(feuille, 1);
    rangee->addLayout(boutons);

    connect(m_command2, &QPushButton::clicked, this, [this] {
        if (!m_serie->enCours())
            m_serie->executer(1, [this](int) {
                PrintPage();
                return Impression::Resultat::Imprime;
            });
    });
    connect(m_command3, &QPushButton::clicked, this, &ImpAperC::imprimeTout);
    connect(m_command4, &QPushButton::clicked, m_serie, &SerieImpression::interrompre);
    connect(m_command1, &QPushButton::clicked, this, &ImpAperC::reject);

    m_page.first()->setChecked(true);
    affichePage(0);
    QApplication::restoreOverrideCursor();
}

void ImpAperC::affichePage(int page)
{
    P = page + 1;
    const QStringList entrees = PlancheContact::entreesDePage(m_list1, page);
    for (int k = 0; k < PlancheContact::VuesParPage; ++k) {
        const QString entree = entrees.value(k);
        m_images[k] = entree.isEmpty() ? QImage() : PageImprimee::image(Chemin + entree);
        if (m_images[k].isNull())
            m_image[k]->clear();
        else
            m_image[k]->setPixmap(QPixmap::fromImage(
                m_images[k].scaled(m_image[k]->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        m_labIm[k]->setText(PlancheContact::legende(entree));
    }
    QString nom = m_apercu->fichierChoisi();
    if (nom.isEmpty())
        nom = m_fichierConcepteur;
    if (!nom.isEmpty())
        m_label2->setText(PlancheContact::pied(nom, page));
}

void ImpAperC::PrintPage()
{
    QStringList legendes;
    for (QLabel* l : m_labIm)
        legendes.append(l->text());
    const QString pied = m_label2->text();
    const Impression::Resultat r = SerieImpression::imprimerPage(
        QStringLiteral("Impression d'aperçu"), QPageLayout::Portrait, [&](QPainter& peintre, QPrinter& imprimante) {
            PlancheContact::dessiner(peintre, QRectF(QPointF(0, 0), imprimante.pageRect(QPrinter::DevicePixel).size()),
                                     m_images, legendes, pied);
        });
    if (r == Impression::Resultat::PasDImprimante)
        Dialogues::courant().message(this, QStringLiteral("Pas d'imprimante disponible"), QString(),
                                     Dialogues::Icone::Exclamation);
}

void ImpAperC::imprimeTout()
{
    if (m_serie->enCours())
        return;
    m_serie->executer(NbPages, [this](int i) {
        m_page[i]->setChecked(true);
        affichePage(i);
        QCoreApplication::processEvents();
        if (!Impression::disponible())
            return Impression::Resultat::PasDImprimante;
        PrintPage();
        return Impression::Resultat::Imprime;
    });
    if (!Impression::disponible())
        Dialogues::courant().message(this, QStringLiteral("Pas d'imprimante disponible"), QString(),
                                     Dialogues::Icone::Exclamation);
}

void ImpAperC::reject()
{
    // A run under way stops first; the window closes once it ends.
    if (m_serie->enCours()) {
        m_serie->interrompre();
        return;
    }
    QDialog::reject();
}
