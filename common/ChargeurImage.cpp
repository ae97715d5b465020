#include "ChargeurImage.h"
#include "CarteLecteurs.h"
#include "RenduWmf.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

QByteArray ChargeurImage::format(const QByteArray& octets)
{
    if (RenduWmf::estWmf(octets))
        return QByteArrayLiteral("wmf");
    QBuffer tampon;
    tampon.setData(octets);
    tampon.open(QIODevice::ReadOnly);
    QImageReader lecteur(&tampon);
    lecteur.setDecideFormatFromContent(true);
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
    lecteur.setAutoTransform(true);
    const QImage image = lecteur.read();
    if (image.isNull() && erreur)
        *erreur = QStringLiteral("Pas une image lisible : %1").arg(lecteur.errorString());
    return image;
}

QImage ChargeurImage::charger(const QString& chemin, QString* erreur)
{
    const QString natif = versNatif(chemin);
    QFile fichier(natif);
    if (natif.isEmpty() || !fichier.open(QIODevice::ReadOnly)) {
        if (erreur)
            *erreur = QStringLiteral("Fichier introuvable : %1").arg(chemin);
        return QImage();
    }
    return depuisOctets(fichier.readAll(), erreur);
}
