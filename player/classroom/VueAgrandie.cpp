/*
 * Shows one view over the whole screen. montrer sets the ground colour, resets the framing to the
 * screen and starts an asynchronous decode; the chargee signal then reaches recue, which fits the
 * framing to the picture's natural size and places Image1. The panel buttons change m_cadrage and
 * call placer again, which turns the twip frame into pixel geometry. The busy flag and hourglass
 * (occupe) cover the time from the request to the answer or to an abandon.
 */
#include "VueAgrandie.h"
#include "ChargementVue.h"
#include "CheminWindows.h"
#include "Ecran.h"
#include "ReglesApercu.h"
#include "Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <cmath>

namespace {
// Twips to pixels, rounded; 1440 twips make one inch, so 720 twips at 96 dpi give 48 pixels.
int pixels(double twips, double dpi)
{
    return int(std::lround(twips * dpi / 1440.0));
}

// The size a picture is decoded at: its own, or within twice the screen in
// its proportions, so that a zoom keeps some detail and a huge picture
// never takes its own size in memory.
QSize tailleDecodage(const QSize& naturelle, const QSize& ecran)
{
    // On a 1920x1080 screen the bound is 3840x2160: an 8000x4000 picture decodes at 3840x1920,
    // while a 1000x800 one keeps its own size.
    const QSize borne = ecran * 2;
    if (naturelle.isEmpty() || borne.isEmpty())
        return QSize();
    if (naturelle.width() <= borne.width() && naturelle.height() <= borne.height())
        return naturelle;
    // expandedTo keeps each side at one pixel at least when a very thin picture would scale a side
    // to zero.
    return naturelle.scaled(borne, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}
}

VueAgrandie::VueAgrandie(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setAutoFillBackground(true);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // The picture and the ground are both filtered, so a left-button release on either one closes
    // the view.
    Image1->installEventFilter(this);
    installEventFilter(this);
    m_chargement = new ChargementVue(this);
    connect(m_chargement, &ChargementVue::chargee, this,
            [this](const QString&, const QImage& image, const QSize& naturelle, const QString&) {
                recue(image, image.isNull() ? QSize() : naturelle);
            });

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Frame1->setAttribute(Qt::WA_NoMousePropagation); // a click on the panel is no click on the ground
    Frame1->setGeometry(Twips::versPixels(0, 0, 1200, 2190));
    const auto bouton = [this](QPushButton*& b, const char* nom, const QString& legende, int l, int t, int w, int h) {
        b = new QPushButton(legende, Frame1);
        b->setObjectName(QString::fromLatin1(nom));
        b->setGeometry(Twips::versPixels(l, t, w, h));
    };
    bouton(Command2, "Command2", QStringLiteral("+"), 180, 30, 420, 345);
    bouton(Command3, "Command3", QStringLiteral("--"), 585, 30, 420, 345);
    bouton(Command7, "Command7", QStringLiteral("v"), 420, 390, 345, 345);
    bouton(Command5, "Command5", QStringLiteral(">"), 90, 720, 345, 345);
    bouton(Command8, "Command8", QStringLiteral("R"), 420, 720, 345, 345);
    bouton(Command4, "Command4", QStringLiteral("<"), 750, 720, 345, 345);
    bouton(Command6, "Command6", QStringLiteral("^"), 420, 1050, 345, 345);
    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    Label1->setAlignment(Qt::AlignCenter);
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSize(12);
    police.setBold(true);
    Label1->setFont(police);
    Label1->setGeometry(Twips::versPixels(60, 1410, 1125, 360));
    bouton(Command9, "Command9", QStringLiteral("Merci"), 60, 1800, 1110, 345);

    connect(Command2, &QPushButton::clicked, this, [this] {
        m_cadrage.agrandir();
        placer();
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        m_cadrage.reduire();
        placer();
    });
    const auto deplacement = [this](QPushButton* b, double dx, double dy) {
        connect(b, &QPushButton::clicked, this, [this, dx, dy] {
            m_cadrage.deplacer(dx, dy);
            placer();
        });
    };
    // Each arrow button passes a 1000-twip step on one axis to the framing, then the picture is
    // placed again.
    deplacement(Command4, -1000, 0);
    deplacement(Command5, 1000, 0);
    deplacement(Command6, 0, -1000);
    deplacement(Command7, 0, 1000);
    connect(Command8, &QPushButton::clicked, this, [this] { Q_EMIT revoir(m_cellule); });
    connect(Command9, &QPushButton::clicked, this, [this] {
        // The view is closed before merci is emitted, so receivers find it hidden with any load
        // abandoned.
        FermeZoom();
        Q_EMIT merci();
    });
    hide();
}

VueAgrandie::~VueAgrandie()
{
    occupe(false);
}

void VueAgrandie::etiqueter(const QString& nom, int cellule)
{
    Label1->setText(nom.toUpper());
    m_cellule = cellule;
}

void VueAgrandie::montrer(const QString& dossier, const QString& nom)
{
    QPalette fond = palette();
    const QColor couleur = ReglesApercu::fondNoir(nom) ? Qt::black : Qt::white;
    fond.setColor(QPalette::Window, couleur);
    setPalette(fond);
    Frame1->setPalette(fond);
    // The label keeps its own ground and ink on either ground.
    QPalette etiquette = Label1->palette();
    etiquette.setColor(QPalette::Window, QApplication::palette().color(QPalette::Button));
    etiquette.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::ButtonText));
    Label1->setPalette(etiquette);

    // The whole screen, the panel at its bottom right.
    const QSize ecran = Ecran::tailleTwips();
    // The framing is reset on every call, so the previous picture's zoom and moves do not carry
    // over.
    m_cadrage = CadrageVueAgrandie(QSizeF(ecran));
    setGeometry(QRect(QPoint(0, 0), Twips::versPixels(ecran)));
    // The panel sits 20 twips from the right edge and 50 from the bottom. On a 19200x10800-twip
    // screen it lands at (17980, 8560).
    Frame1->move(Twips::versPixels(QPoint(ecran.width() - 1200 - 20, ecran.height() - 2190 - 50)));
    Image1->hide();
    Image1->clear();
    // Cleared and shrunk to one pixel, so the previous picture never shows while the new one
    // decodes.
    Image1->setGeometry(0, 0, 1, 1);
    show();
    raise();

    // Only a name that can mean nothing but a file of the views folder is read.
    if (!CheminWindows::nomSimple(nom)) {
        // Any pending load is dropped so that it cannot arrive later. recue with a null image
        // still emits imageAffichee, so whoever waits is answered.
        m_chargement->abandonner();
        recue(QImage(), QSize());
        return;
    }
    occupe(true);
    const QSize ecranPixels = Twips::versPixels(ecran);
    m_chargement->charger(CheminWindows::joindre(dossier, nom),
                          [ecranPixels](const QSize& n) { return tailleDecodage(n, ecranPixels); });
}

void VueAgrandie::recue(const QImage& image, const QSize& naturelle)
{
    occupe(false);
    const double dpi = Ecran::dpi();
    // The natural size is converted to twips for the framing: 1920 pixels at 96 dpi become 28800
    // twips.
    m_cadrage.ajuster(QSizeF(naturelle.width() * 1440.0 / dpi, naturelle.height() * 1440.0 / dpi));
    if (!image.isNull()) {
        Image1->setScaledContents(true);
        Image1->setPixmap(QPixmap::fromImage(image));
        placer();
        Image1->show();
    }
    Frame1->raise();
    Command9->setFocus();
    Q_EMIT imageAffichee();
}

void VueAgrandie::placer()
{
    const QRectF c = m_cadrage.cadre();
    const double dpi = Ecran::dpi();
    const int gauche = pixels(c.left(), dpi), haut = pixels(c.top(), dpi);
    Image1->setGeometry(gauche, haut, std::max(1, pixels(c.right(), dpi) - gauche),
                        std::max(1, pixels(c.bottom(), dpi) - haut));
}

void VueAgrandie::FermeZoom()
{
    m_chargement->abandonner();
    occupe(false);
    Image1->clear();
    Image1->move(0, Image1->y());
    hide();
}

void VueAgrandie::occupe(bool oui)
{
    // chargement() reports m_attente. The hourglass is created once while busy and destroyed when
    // idle.
    m_attente = oui;
    if (!oui)
        m_sablier.reset();
    else if (!m_sablier)
        m_sablier.emplace();
}

bool VueAgrandie::eventFilter(QObject* objet, QEvent* evenement)
{
    // Only a left-button release closes the view. Clicks on the panel never reach this filter,
    // because Frame1 stops mouse propagation.
    if ((objet == this || objet == Image1) && evenement->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        FermeZoom();
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}
