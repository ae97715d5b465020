/*
 * Reads pictures from files or bytes. A Windows metafile, recognised from its first bytes, is
 * drawn by RenduWmf; any other format is left to QImageReader choosing by content. Every file is
 * opened through ouvrirVue, which refuses what is not an ordinary file or exceeds octetsMax.
 * chargerALaTaille asks the caller's Taille for a target from the upright size and checks the
 * target and the decode against octetsMax. It then decodes upright, reduced JPEGs with
 * DecodeurJpeg and everything else with the reader, scaling last.
 */
#include "ChargeurImage.h"
#include "CarteLecteurs.h"
#include "DecodeurJpeg.h"
#include "FichierOrdinaire.h"
#include "RenduWmf.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>

QByteArray ChargeurImage::format(const QByteArray& octets)
{
    if (RenduWmf::estWmf(octets))
        return QByteArrayLiteral("wmf");
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    // Empty when no installed image format recognises the bytes.
    return lecteur.canRead() ? lecteur.format() : QByteArray();
}

QImage ChargeurImage::depuisOctets(const QByteArray& octets, QString* erreur)
{
    if (RenduWmf::estWmf(octets))
        return RenduWmf::dessiner(octets, erreur);
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
    // The picture is turned as its own orientation data says.
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    if (image.isNull() && erreur)
        *erreur = QStringLiteral("Pas une image lisible : %1").arg(lecteur.errorString());
    return image;
}

QImage ChargeurImage::charger(const QString& chemin, QString* erreur)
{
    QFile fichier;
    if (!ouvrirVue(fichier, chemin, erreur))
        return QImage();
    // peek leaves the read position at the start, so readAll still reads the whole file. A
    // metafile over its own cap is refused before it is read.
    if (RenduWmf::estWmf(fichier.peek(64)) && fichier.size() > RenduWmf::octetsFichierMax) {
        if (erreur)
            *erreur = QStringLiteral("Métafichier trop grand");
        return QImage();
    }
    return depuisOctets(fichier.readAll(), erreur);
}

bool ChargeurImage::ouvrirVue(QFile& fichier, const QString& chemin, QString* erreur)
{
    const FichierOrdinaire::Refus refus = FichierOrdinaire::ouvrir(fichier, versNatif(chemin), octetsMax());
    if (refus == FichierOrdinaire::Refus::Aucun)
        return true;
    // The refusal names the path as given, and a missing file gets one too.
    if (erreur)
        *erreur = FichierOrdinaire::texte(refus, chemin, octetsMax());
    return false;
}

namespace {
void signaler(QString* erreur, const QString& texte)
{
    if (erreur)
        *erreur = texte;
}

bool cibleAdmise(const QSize& cible, QString* erreur)
{
    if (cible.isEmpty()) {
        signaler(erreur, QStringLiteral("Taille d'affichage nulle"));
        return false;
    }
    // At four bytes a pixel, 8000 x 5000 needs 160,000,000 bytes, which is refused under a 128 MiB
    // limit (134,217,728).
    if (qint64(cible.width()) * cible.height() * 4 > ChargeurImage::octetsMax()) {
        signaler(erreur, QStringLiteral("Taille d'affichage démesurée : %1 x %2").arg(cible.width()).arg(cible.height()));
        return false;
    }
    return true;
}

// What decoding needs in memory: JPEG pictures are decoded at the eighths
// of their size that the decoder picks for the target (as Qt's reader
// picks them), the other formats at their full size, then reduced.
qint64 octetsDecodage(const QByteArray& format, const QSize& naturelle, const QSize& cible)
{
    qint64 largeur = naturelle.width(), hauteur = naturelle.height();
    if (format == "jpeg" && !cible.isEmpty()) {
        const double f = std::min(double(largeur) / cible.width(), double(hauteur) / cible.height());
        // A 4000 x 3000 JPEG for a 500 x 400 target gives f = 7.5 and ceil(8 / 7.5) = 2 eighths,
        // so 1000 x 750 is decoded, 3,000,000 bytes. A target larger than the picture clamps to 8,
        // the full size.
        const int huitiemes = f > 0 ? std::clamp(int(std::ceil(8 / f)), 1, 8) : 8;
        largeur = (largeur * huitiemes + 7) / 8;
        hauteur = (hauteur * huitiemes + 7) / 8;
    }
    return largeur * hauteur * 4;
}
}

QSize ChargeurImage::tailleNaturelle(const QString& chemin)
{
    QFile fichier;
    if (!ouvrirVue(fichier, chemin, nullptr))
        return QSize();
    if (RenduWmf::estWmf(fichier.peek(64)))
        return fichier.size() > RenduWmf::octetsFichierMax ? QSize() : RenduWmf::taille(fichier.readAll());
    QImageReader lecteur(&fichier);
    lecteur.setDecideFormatFromContent(true);
    QSize n = lecteur.size();
    if (!n.isValid())
        return QSize();
    // The size answered is the upright one: a picture stored 3000 x 4000 with a quarter-turn tag
    // gives 4000 x 3000.
    if (lecteur.transformation() & QImageIOHandler::TransformationRotate90)
        n.transpose();
    return n;
}

ChargeurImage::Chargement ChargeurImage::chargerALaTaille(const QString& chemin, const Taille& taille,
                                                          QString* erreur)
{
    // r stays empty (null picture, invalid size) on every failure before the natural size is
    // known. After that, naturelle is set even when the picture is then refused.
    Chargement r;
    const QString natif = versNatif(chemin);
    QFile fichier;
    if (!ouvrirVue(fichier, chemin, erreur))
        return r;
    if (RenduWmf::estWmf(fichier.peek(64))) {
        // Metafiles are drawn at a bounded size, then brought to the target.
        if (fichier.size() > RenduWmf::octetsFichierMax) {
            signaler(erreur, QStringLiteral("Métafichier trop grand"));
            return r;
        }
        const QImage dessin = RenduWmf::dessiner(fichier.readAll(), erreur);
        if (dessin.isNull())
            return r;
        r.naturelle = dessin.size();
        // The target is derived from the drawn size, which stands as the metafile's natural size.
        const QSize cible = taille(r.naturelle);
        if (!cibleAdmise(cible, erreur))
            return r;
        r.image = dessin.size() == cible ? dessin
                                         : dessin.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return r;
    }

    QImageReader lecteur(&fichier);
    lecteur.setDecideFormatFromContent(true);
    lecteur.setAutoTransform(true);
    // brute is the size as stored, before any turn, and the decode check is measured against it.
    QSize brute = lecteur.size();
    if (!brute.isValid() || brute.isEmpty()) {
        signaler(erreur, QStringLiteral("Pas une image lisible : %1").arg(lecteur.errorString()));
        return r;
    }
    const bool tournee = lecteur.transformation() & QImageIOHandler::TransformationRotate90;
    r.naturelle = tournee ? brute.transposed() : brute;
    const QSize cible = taille(r.naturelle);
    if (!cibleAdmise(cible, erreur))
        return r;
    // The reader scales before it turns the picture upright.
    const QSize cibleLue = tournee ? cible.transposed() : cible;
    if (octetsDecodage(lecteur.format(), brute, cibleLue) > octetsMax()) {
        signaler(erreur, QStringLiteral("Image trop grande : %1 x %2").arg(brute.width()).arg(brute.height()));
        return r;
    }
    // An upright JPEG shown smaller than it is decoded line by line into
    // its target: the reduced picture is never held whole.
    if (lecteur.format() == "jpeg" && lecteur.transformation() == QImageIOHandler::TransformationNone
        && cible.width() <= brute.width() && cible.height() <= brute.height()) {
        QImage image;
        // Pictures with any orientation, or shown larger than stored, skip this path. When
        // DecodeurJpeg does not take the file (NonPrise), the reader below decodes it.
        switch (DecodeurJpeg::decoder(natif, cible, &image, erreur)) {
        case DecodeurJpeg::Issue::Decodee: r.image = std::move(image); return r;
        case DecodeurJpeg::Issue::Echec: return r;
        case DecodeurJpeg::Issue::NonPrise: break;
        }
    }
    lecteur.setScaledSize(cibleLue);
    QImage image = lecteur.read();
    if (image.isNull()) {
        signaler(erreur, QStringLiteral("Pas une image lisible : %1").arg(lecteur.errorString()));
        return r;
    }
    // Whatever size the reader answers, the picture ends exactly at the target, its proportions
    // left to taille.
    if (image.size() != cible)
        image = image.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    r.image = std::move(image);
    return r;
}

qint64 ChargeurImage::octetsMax()
{
    const int mo = QImageReader::allocationLimit();
    // Qt's limit is in MiB, and 0 or below counts as 128 MiB; for example, 256 gives 268,435,456
    // bytes.
    return qint64(mo > 0 ? mo : 128) * 1024 * 1024;
}
