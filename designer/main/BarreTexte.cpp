/*
 * Builds the text toolbar frame: eight formatting images RTB(0) to RTB(7), colour swatches RTC,
 * the large-text toggle Check2, a hidden INS label and a hatched mask. The frame filters its own
 * events and those of its images and swatches. Hovering boxes the image under the pointer, a press
 * shows the mask over the image and emits appui with its index, and a release inside a swatch
 * emits couleurChoisie with its index. Only RTC(0) exists after construction; InitCouleurs adds
 * and colours the others.
 */
#include "BarreTexte.h"
#include "CouleurBGR.h"
#include "MiseEnForme.h"
#include "Twips.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

namespace {
// All sizes are in twips and go through Twips::versPixels; images are 240 twips square and 255
// twips apart.
constexpr int largeurBarre = 2955, hauteurBarre = 735;
constexpr int coteImage = 240, hautImages = 120, pasImages = 255;
constexpr int largeurCouleur = 180, hauteurCouleur = 195, gaucheCouleurs = 15, hautCouleurs = 480;
constexpr int coteMaske = 270;

// Positional initialisers follow the declaration order, so {"S", false, false, true} is underlined
// and {"B", false, false, false, true} is struck out.
struct Dessin {
    QString texte;
    bool gras = false, italique = false, souligne = false, barre = false;
};

// The picture of a toolbar image: its letter in the matching style.
QPixmap pictogramme(const Dessin& d, const QColor& fond = Qt::transparent)
{
    const int cote = Twips::versPixels(coteImage);
    QPixmap p(cote, cote);
    p.fill(fond);
    QPainter peintre(&p);
    QFont police(QStringLiteral("Arial"));
    // The letter fills the square less 4 pixels, with a floor of 6; a 16-pixel square gives a
    // 12-pixel letter.
    police.setPixelSize(qMax(6, cote - 4));
    police.setBold(d.gras);
    police.setItalic(d.italique);
    police.setUnderline(d.souligne);
    police.setStrikeOut(d.barre);
    peintre.setFont(police);
    peintre.setPen(Qt::black);
    peintre.drawText(p.rect(), Qt::AlignCenter, d.texte);
    return p;
}

// The broom of the cleaning pass.
QPixmap balai()
{
    const int cote = Twips::versPixels(coteImage);
    QPixmap p(cote, cote);
    p.fill(Qt::transparent);
    QPainter peintre(&p);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(QColor(0x80, 0x40, 0x00), 2));
    // Coordinates are fractions of the square, so the broom scales with it: the handle runs from
    // the upper right toward the centre, and the head is a four-sided patch at the lower left.
    peintre.drawLine(QPointF(cote * 0.8, cote * 0.1), QPointF(cote * 0.45, cote * 0.55));
    peintre.setBrush(QColor(0xE0, 0xC0, 0x40));
    peintre.setPen(Qt::NoPen);
    QPainterPath brosse;
    brosse.moveTo(cote * 0.35, cote * 0.45);
    brosse.lineTo(cote * 0.6, cote * 0.65);
    brosse.lineTo(cote * 0.3, cote * 0.95);
    brosse.lineTo(cote * 0.05, cote * 0.75);
    brosse.closeSubpath();
    peintre.drawPath(brosse);
    return p;
}

// The pictures of `Check2`: a large "T" when the large text is on, a small one when off.
QIcon imageGrandTexte(bool grand)
{
    const int cote = Twips::versPixels(coteImage);
    QPixmap p(cote, cote);
    // On: a pale yellow fill and a letter as tall as the square. Off: transparent, with a letter
    // half that height.
    p.fill(grand ? QColor(0xFF, 0xFF, 0xC0) : Qt::transparent);
    QPainter peintre(&p);
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(grand ? cote : cote / 2);
    police.setBold(true);
    peintre.setFont(police);
    peintre.drawText(p.rect(), Qt::AlignCenter, QStringLiteral("T"));
    return QIcon(p);
}

void colorie(QWidget* w, const QColor& couleur)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur);
    w->setPalette(p);
    // Without autofill the palette colour would not be painted behind the widget.
    w->setAutoFillBackground(true);
}
}

BarreTexte::BarreTexte(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Frame3"));
    setFrameShape(QFrame::NoFrame);
    setFixedSize(Twips::versPixels(QSize(largeurBarre, hauteurBarre)));
    setMouseTracking(true);
    // Filtering its own events lets a hover over the bare frame clear the image boxes.
    installEventFilter(this);
    setBlanc(false);

    // Indexed like the images: dessins[i] and bulles[i] belong to RTB(i).
    const Dessin dessins[8] = {{QStringLiteral("G"), true},
                               {QStringLiteral("I"), false, true},
                               {QStringLiteral("A+")},
                               {QStringLiteral("A-")},
                               {QStringLiteral("S"), false, false, true},
                               {},
                               {QStringLiteral("M")},
                               {QStringLiteral("B"), false, false, false, true}};
    const QString bulles[8] = {QStringLiteral("Gras"),
                               QStringLiteral("Italique"),
                               QStringLiteral("Plus grand"),
                               QStringLiteral("Plus petit"),
                               QStringLiteral("Souligné"),
                               QStringLiteral("Nettoyage base de donnée."),
                               QStringLiteral("Mémoire de mise en forme. (Rappel avec F4)"),
                               QStringLiteral("Barré")};
    for (int i = 0; i < 8; ++i) {
        auto* image = new QLabel(this);
        image->setObjectName(QStringLiteral("RTB(%1)").arg(i));
        image->setToolTip(bulles[i]);
        image->setPixmap(i == MiseEnForme::Nettoyage ? balai() : pictogramme(dessins[i]));
        image->setAlignment(Qt::AlignCenter);
        // Mouse tracking lets moves with no button pressed reach the filter, which boxes the
        // hovered image.
        image->setMouseTracking(true);
        image->installEventFilter(this);
        m_rtb.append(image);
    }
    // Left to right: 0, 1, 4, 7, 2, 3, 6; then 5 at the right.
    const int ordre[7] = {0, 1, 4, 7, 2, 3, 6};
    // k is the visual slot: for example, k=3 places RTB(7) at 15 + 3 × 255 = 780 twips.
    for (int k = 0; k < 7; ++k)
        m_rtb[ordre[k]]->setGeometry(Twips::versPixels(15 + pasImages * k, hautImages, coteImage, coteImage));
    // The cleaning image sits alone at the right edge, at 2955 − 15 − 240 = 2700 twips.
    m_rtb[MiseEnForme::Nettoyage]->setGeometry(
        Twips::versPixels(largeurBarre - 15 - coteImage, hautImages, coteImage, coteImage));

    m_labINS = new QLabel(QStringLiteral("INS"), this);
    m_labINS->setObjectName(QStringLiteral("LabINS"));
    m_labINS->setToolTip(QStringLiteral("Clavier en mode insertion"));
    // Placed at 15 + 7 × 255 + 30 = 1830 twips, just past the last image, which ends at 1785.
    m_labINS->setGeometry(Twips::versPixels(15 + pasImages * 7 + 30, hautImages, 360, coteImage));
    m_labINS->hide();

    m_check2 = new QToolButton(this);
    m_check2->setObjectName(QStringLiteral("Check2"));
    m_check2->setToolTip(QStringLiteral("Basculer le texte en grand format."));
    m_check2->setCheckable(true);
    m_check2->setAutoRaise(true);
    // Left of the cleaning image with a 60-twip gap: 2955 − 15 − 240 − 60 − 330 = 2310 twips.
    m_check2->setGeometry(Twips::versPixels(largeurBarre - 15 - coteImage - 60 - 330, 60, 330, 360));
    m_check2->setIconSize(Twips::versPixels(QSize(coteImage, coteImage)));
    montreGrandTexte(false);
    connect(m_check2, &QToolButton::clicked, this, &BarreTexte::grandTexte);

    auto* swatch = new QLabel(this);
    swatch->setObjectName(QStringLiteral("RTC(0)"));
    swatch->setGeometry(Twips::versPixels(gaucheCouleurs, hautCouleurs, largeurCouleur, hauteurCouleur));
    swatch->setFrameShape(QFrame::Box);
    swatch->setMouseTracking(true);
    swatch->installEventFilter(this);
    m_rtc.append(swatch);

    m_maske = new QLabel(this);
    m_maske->setObjectName(QStringLiteral("Maske"));
    // The mask lets the mouse through, so the release after a press still reaches the image under
    // it.
    m_maske->setAttribute(Qt::WA_TransparentForMouseEvents);
    {
        const int cote = Twips::versPixels(coteMaske);
        QPixmap p(cote, cote);
        p.fill(Qt::transparent);
        QPainter peintre(&p);
        peintre.setRenderHint(QPainter::Antialiasing);
        const QColor couleur = CouleurBGR::versQColor(0x004080);
        peintre.setPen(couleur);
        peintre.setBrush(QBrush(couleur, Qt::DiagCrossPattern));
        peintre.drawRoundedRect(QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5), cote / 4.0, cote / 4.0);
        m_maske->setPixmap(p);
    }
    // The mask is 30 twips larger than an image; set 15 twips above the images, it is centred on
    // them vertically, and the press centres it horizontally.
    m_maske->setGeometry(Twips::versPixels(0, hautImages - 15, coteMaske, coteMaske));
    m_maske->hide();
}

void BarreTexte::InitCouleurs()
{
    colorie(m_rtc[0], MiseEnForme::couleurPalette(0));
    const QRect premier = m_rtc[0]->geometry();
    for (int i = 1; i < MiseEnForme::nombreCouleurs; ++i) {
        // Swatches are created only once; a later call recolours and places the existing ones. For
        // example, swatch 2 starts at 15 + 2 × 180 = 375 twips.
        if (m_rtc.size() <= i) {
            auto* swatch = new QLabel(this);
            swatch->setObjectName(QStringLiteral("RTC(%1)").arg(i));
            swatch->setFrameShape(QFrame::Box);
            swatch->setMouseTracking(true);
            swatch->installEventFilter(this);
            m_rtc.append(swatch);
        }
        QLabel* swatch = m_rtc[i];
        swatch->setGeometry(
            Twips::versPixels(gaucheCouleurs + largeurCouleur * i, hautCouleurs, largeurCouleur, hauteurCouleur));
        // Every swatch takes the first one's actual size, so rounding in the twip conversion
        // cannot make them differ.
        swatch->resize(premier.size());
        colorie(swatch, MiseEnForme::couleurPalette(i));
        // A child created after its parent is shown stays hidden until shown.
        swatch->show();
    }
}

void BarreTexte::marqueMemoire()
{
    m_memoireMarquee = true;
    // A bold M on a pink background marks the memory image once a formatting is held.
    m_rtb[MiseEnForme::Memoire]->setPixmap(pictogramme({QStringLiteral("M"), true}, QColor(0xFF, 0xC0, 0xC0)));
}

QAbstractButton* BarreTexte::Check2() const
{
    return m_check2;
}

void BarreTexte::montreGrandTexte(bool grand)
{
    m_check2->setIcon(imageGrandTexte(grand));
}

void BarreTexte::setBlanc(bool blanc)
{
    colorie(this, blanc ? QColor(Qt::white) : palette().color(QPalette::Button));
}

void BarreTexte::encadre(QLabel* image)
{
    // Only the given image gets a box; nullptr clears every box.
    for (QLabel* i : m_rtb)
        i->setFrameShape(i == image ? QFrame::Box : QFrame::NoFrame);
}

bool BarreTexte::eventFilter(QObject* objet, QEvent* evenement)
{
    // For the frame itself the cast fails and both indexes are -1; a swatch gives a colour index
    // and -1 for the images.
    auto* image = qobject_cast<QLabel*>(objet);
    const int index = image ? int(m_rtb.indexOf(image)) : -1;
    const int couleur = image ? int(m_rtc.indexOf(image)) : -1;
    switch (evenement->type()) {
    case QEvent::MouseMove:
    case QEvent::Enter:
        encadre(index >= 0 ? image : nullptr);
        // Not passed on to the frame, which would take the frame off again.
        if (index >= 0)
            return true;
        break;
    case QEvent::MouseButtonPress:
        if (index >= 0) {
            // Centres the mask horizontally on the pressed image by moving it left by half the
            // width difference.
            m_maske->move(image->x() - (m_maske->width() - image->width()) / 2, m_maske->y());
            m_maske->show();
            m_maske->raise();
            Q_EMIT appui(index);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (index >= 0) {
            m_maske->hide();
            return true;
        }
        // A swatch answers only to a release inside it, so a press dragged out picks no colour;
        // presses on swatches are passed on.
        if (couleur >= 0 && image->rect().contains(static_cast<QMouseEvent*>(evenement)->position().toPoint())) {
            Q_EMIT couleurChoisie(couleur);
            return true;
        }
        break;
    default: break;
    }
    return QFrame::eventFilter(objet, evenement);
}
