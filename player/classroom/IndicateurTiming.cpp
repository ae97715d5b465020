/*
 * Builds the indicator PTiming, a frame that starts hidden and holds a disc label filling a square
 * of side cote twips. The disc's colour and roundness come from a style sheet on the label. A left
 * click on the frame shows or hides the disc.
 */
#include "IndicateurTiming.h"
#include "Twips.h"

#include <QLabel>
#include <QMouseEvent>

IndicateurTiming::IndicateurTiming(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PTiming"));
    Rond = new QLabel(this);
    Rond->setObjectName(QStringLiteral("Rond"));
    Rond->setGeometry(Twips::versPixels(0, 0, cote, cote));
    // Clicks pass through the disc to the frame, so its mousePressEvent sees them.
    Rond->setAttribute(Qt::WA_TransparentForMouseEvents);
    colorer(QColor(0, 255, 0));
    hide();
}

void IndicateurTiming::colorer(const QColor& couleur)
{
    m_couleur = couleur;
    // A border radius of half the side turns the square label into a disc.
    Rond->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                            .arg(couleur.name())
                            .arg(Twips::versPixels(cote) / 2));
}

void IndicateurTiming::fondDe(const QWidget& fenetre)
{
    setAutoFillBackground(true);
    // The frame takes the given window's palette, so the area around the disc matches that window.
    setPalette(fenetre.palette());
}

void IndicateurTiming::mousePressEvent(QMouseEvent* evenement)
{
    if (evenement->button() == Qt::LeftButton)
        Rond->setVisible(!Rond->isVisible());
    evenement->accept();
}
