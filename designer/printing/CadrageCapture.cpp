/*
 * Converts the capture window's twips settings to pixels, crops the capture into a white box of
 * the framed size, keeps the box above the control strip and turns a typed save name into a bitmap
 * file name.
 */
#include "CadrageCapture.h"
#include "CheminWindows.h"
#include "NombreFichier.h"

#include <QPainter>
#include <cmath>

namespace CadrageCapture {

std::optional<int> lireBarre(const QString& texte, const Barre& barre)
{
    const std::optional<int> v = NombreFichier::entier16(NombreFichier::enTete(texte));
    // Checked against this bar's own bounds: a stored -500 read for the width bar (minimum 1000)
    // gives no value, so the bar keeps the value it already has.
    if (!v || *v < barre.min || *v > barre.max)
        return std::nullopt;
    return v;
}

int pixels(int twips, double twipsParPixel)
{
    // trunc cuts toward zero, so negative offsets keep their sign: -1000 twips at 15 a pixel give
    // -66, not -67. A scale of zero or less gives 0 rather than dividing by it.
    return twipsParPixel > 0 ? int(std::trunc(twips / twipsParPixel)) : 0;
}

int twips(int pixels, double twipsParPixel)
{
    // Rounded to the nearest twip: 66 pixels at 15 give 990.
    return int(std::lround(pixels * twipsParPixel));
}

QString taille(int largeurTwips, int hauteurTwips, double twipsParPixelX, double twipsParPixelY)
{
    return QStringLiteral("Taille: ") + QString::number(pixels(largeurTwips, twipsParPixelX)) + QStringLiteral(" x ")
           + QString::number(pixels(hauteurTwips, twipsParPixelY));
}

QImage garder(const QImage& capture, int gaucheTwips, int hautTwips, int largeurTwips, int hauteurTwips,
              double twipsParPixelX, double twipsParPixelY)
{
    const int l = pixels(largeurTwips, twipsParPixelX);
    const int h = pixels(hauteurTwips, twipsParPixelY);
    // A box under one pixel either way keeps nothing: 10 twips at 15 a pixel is 0 pixels, so the
    // result is a null picture.
    if (l < 1 || h < 1)
        return QImage();
    QImage boite(l, h, QImage::Format_RGB888);
    boite.fill(Qt::white);
    if (!capture.isNull()) {
        QPainter peintre(&boite);
        // The offsets are 0 or less, so the capture's corner lies at or beyond the box's top left
        // and only its part inside the box is painted.
        peintre.drawImage(pixels(gaucheTwips, twipsParPixelX), pixels(hautTwips, twipsParPixelY), capture);
    }
    return boite;
}

int hautBoite(int hautActuel, int hauteur, int hautBande)
{
    // Example: a strip top at 687 and a box 800 pixels high give a top of 687 - 800 = -113, so the
    // lower edge sits at 687.
    return hauteur > hautBande ? hautBande - hauteur : hautActuel;
}

QString nomBitmap(const QString& saisie)
{
    if (saisie.isEmpty())
        return QString();
    QString nom = saisie;
    if (nom.endsWith(QStringLiteral(".BMP"), Qt::CaseInsensitive))
        nom.chop(4);
    nom += QStringLiteral(".bmp");
    // Only a name CheminWindows accepts as inside the folder is returned.
    return CheminWindows::nomDansLeDossier(nom) ? nom : QString();
}

}
