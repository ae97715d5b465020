#include "GrandeImage.h"
#include "ChargeurImage.h"
#include "Ecran.h"

#include <QApplication>
#include <QFutureWatcher>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QtConcurrent>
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
}

GrandeImage::~GrandeImage()
{
    libereSablier();
}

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
    m_itemP->clear();
    m_itemP->hide();
    const QSize ecran = Ecran::taillePixels();
    // The whole screen, with or without a window manager to maximise it.
    if (geometry() != QRect(QPoint(0, 0), ecran))
        setGeometry(QRect(QPoint(0, 0), ecran));
    setWindowState(windowState() | Qt::WindowMaximized);
    const int generation = ++m_generation;
    const QString chemin = CheminImage;
    auto* suivi = new QFutureWatcher<ChargeurImage::Chargement>(this);
    connect(suivi, &QFutureWatcher<ChargeurImage::Chargement>::finished, this, [this, suivi, generation, ecran] {
        suivi->deleteLater();
        if (generation != m_generation)
            return;
        const ChargeurImage::Chargement c = suivi->result();
        if (!c.image.isNull()) {
            m_itemP->setScaledContents(true);
            m_itemP->setPixmap(QPixmap::fromImage(c.image));
            m_itemP->setGeometry(placement(c.naturelle, ecran));
            m_itemP->show();
        }
        libereSablier();
        Q_EMIT imageAffichee();
    });
    suivi->setFuture(QtConcurrent::run([chemin, ecran] {
        return ChargeurImage::chargerALaTaille(chemin, [ecran](const QSize& naturelle) {
            QSize taille = placement(naturelle, ecran).size();
            const QSize borne(ecran.width() * facteurMax, ecran.height());
            if (taille.width() > borne.width() || taille.height() > borne.height())
                taille.scale(borne, Qt::KeepAspectRatio);
            return taille;
        });
    }));
}

void GrandeImage::libereSablier()
{
    if (m_sablier)
        QApplication::restoreOverrideCursor();
    m_sablier = false;
}

void AfficheGrandeImage(const QString& chemin, QPushButton* bouton)
{
    auto* fenetre = new GrandeImage;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fenetre->m_sablier = true;
    if (bouton)
        bouton->hide();
    fenetre->CheminImage = chemin;
    // It goes with the main window.
    if (QWidget* principale = bouton ? bouton->window() : nullptr)
        QObject::connect(principale, &QObject::destroyed, fenetre, &QWidget::deleteLater);
    fenetre->setGeometry(QRect(QPoint(0, 0), Ecran::taillePixels()));
    fenetre->showMaximized();
    fenetre->activateWindow();
}
