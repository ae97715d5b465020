/*
 * Shows one picture full screen in a frameless black window. AfficheGrandeImage creates the
 * window, holds an hourglass and hides the caller's button. Each activation, seen in event, runs
 * afficher: it sizes the window to the screen and asks ChargementVue to decode CheminImage at a
 * capped size. Its chargee signal reaches montrer, which lays the label out with placement,
 * releases the hourglass and emits imageAffichee. A press anywhere closes the window, and
 * WA_DeleteOnClose then deletes it.
 */
#include "GrandeImage.h"
#include "ChargementVue.h"
#include "ChargeurImage.h"
#include "Ecran.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>

namespace {
// The decoded picture is kept to a few screens: a panorama that runs far
// over both sides is stretched to its place, never decoded at that size.
constexpr int facteurMax = 4;
}

GrandeImage::GrandeImage(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::Tool)
{
    setObjectName(QStringLiteral("GrandeImage"));
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);
    m_itemP = new QLabel(this);
    m_itemP->setObjectName(QStringLiteral("ItemP"));
    m_itemP->hide();
    // A click on the picture closes the window as a click beside it does.
    m_itemP->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_chargement = new ChargementVue(this);
    connect(m_chargement, &ChargementVue::chargee, this,
            [this](const QString&, const QImage& image, const QSize& naturelle, const QString&) {
                montrer(image, naturelle);
            });
}

// Releases the hourglass when the window goes before any picture has arrived.
GrandeImage::~GrandeImage()
{
    libereSablier();
}

// Example: an image of 4000x1000 on a 1920x1080 screen gives r = 0.926 and a width of 4320, so x =
// (1920 - 4320) / 2 = -1200 and 1200 pixels run over each side.
QRect GrandeImage::placement(const QSize& image, const QSize& ecran)
{
    if (image.isEmpty() || ecran.isEmpty())
        return QRect();
    const double r = double(image.height()) / ecran.height();
    const int largeur = std::max(1, int(std::lround(image.width() / r)));
    return QRect((ecran.width() - largeur) / 2, 0, largeur, ecran.height());
}

bool GrandeImage::event(QEvent* evenement)
{
    if (evenement->type() == QEvent::WindowActivate)
        afficher();
    return QWidget::event(evenement);
}

void GrandeImage::mousePressEvent(QMouseEvent* evenement)
{
    evenement->accept();
    close();
}

void GrandeImage::afficher()
{
    // The previous picture is cleared and hidden so that it never shows while the new one loads.
    m_itemP->clear();
    m_itemP->hide();
    const QSize ecran = Ecran::taillePixels();
    // The whole screen, with or without a window manager to maximise it.
    if (geometry() != QRect(QPoint(0, 0), ecran))
        setGeometry(QRect(QPoint(0, 0), ecran));
    setWindowState(windowState() | Qt::WindowMaximized);
    m_chargement->charger(CheminImage, [ecran](const QSize& naturelle) {
        QSize taille = placement(naturelle, ecran).size();
        // Only the decoded size is capped. For example, 10000x500 on 1920x1080 places at
        // 21600x1080 and is decoded at 7680x384. montrer still stretches it to 21600 wide through
        // setScaledContents.
        const QSize borne(ecran.width() * facteurMax, ecran.height());
        if (taille.width() > borne.width() || taille.height() > borne.height())
            taille.scale(borne, Qt::KeepAspectRatio);
        return taille;
    });
}

void GrandeImage::montrer(const QImage& image, const QSize& naturelle)
{
    if (!image.isNull()) {
        m_itemP->setScaledContents(true);
        m_itemP->setPixmap(QPixmap::fromImage(image));
        m_itemP->setGeometry(placement(naturelle, Ecran::taillePixels()));
        m_itemP->show();
    }
    // Runs whether or not the image decoded, so an unreadable file still ends the hourglass and
    // still emits imageAffichee.
    libereSablier();
    Q_EMIT imageAffichee();
}

void GrandeImage::libereSablier()
{
    m_sablier.reset();
}

void AfficheGrandeImage(const QString& chemin, QPushButton* bouton)
{
    auto* fenetre = new GrandeImage;
    // The hourglass is held from before the window shows until the first montrer or the
    // destructor.
    fenetre->m_sablier.emplace();
    if (bouton)
        bouton->hide();
    fenetre->CheminImage = chemin;
    // It goes with the main window.
    if (QWidget* principale = bouton ? bouton->window() : nullptr)
        QObject::connect(principale, &QObject::destroyed, fenetre, &QWidget::deleteLater);
    fenetre->setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    fenetre->showMaximized();
    // The activation that follows reaches event, which starts the load.
    fenetre->activateWindow();
}
