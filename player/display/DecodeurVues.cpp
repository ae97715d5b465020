#include "DecodeurVues.h"
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "MiseEnPageVue.h"
#include "Twips.h"

#include <QFileInfo>
#include <QtConcurrent>

DecodeurVues::DecodeurVues()
{
    // The next and the previous picture side by side.
    m_pool.setMaxThreadCount(2);
    // Costs in kilobytes.
    m_gardees.setMaxCost(int(octetsGardes / 1024));
}

DecodeurVues::~DecodeurVues()
{
    {
        QMutexLocker l(&m_partage->verrou);
        m_partage->voulues.clear();
    }
    m_pool.waitForDone();
}

DecodeurVues::Image DecodeurVues::decoder(const QString& natif, Mise mise, const QSize& ecranTwips, double dpi)
{
    const auto taille = [&](const QSize& naturelle) -> QSize {
        if (mise == Mise::Etiree) {
            const QRect zone = MiseEnPageVue::zoneVue(ecranTwips);
            return QSize(Twips::versPixels(zone.width(), dpi), Twips::versPixels(zone.height(), dpi));
        }
        const QSize enTwips(Twips::depuisPixels(naturelle.width(), dpi), Twips::depuisPixels(naturelle.height(), dpi));
        const std::optional<QRect> place = MiseEnPageVue::photo(enTwips, ecranTwips);
        if (!place)
            return QSize();
        return QSize(Twips::versPixels(place->width(), dpi), Twips::versPixels(place->height(), dpi));
    };
    ChargeurImage::Chargement c = ChargeurImage::chargerALaTaille(natif, taille);
    Image r{std::move(c.image), c.naturelle};
    // The form the screen paints without converting it again.
    if (!r.image.isNull() && r.image.format() != QImage::Format_RGB32
        && r.image.format() != QImage::Format_ARGB32_Premultiplied)
        r.image = r.image.hasAlphaChannel() ? std::move(r.image).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                            : std::move(r.image).convertToFormat(QImage::Format_RGB32);
    return r;
}

QString DecodeurVues::cle(const Demande& d, QString* natif)
{
    *natif = versNatif(d.chemin);
    if (natif->isEmpty())
        return QString();
    const QFileInfo info(*natif);
    if (!info.isFile())
        return QString();
    return QStringLiteral("%1|%2|%3|%4|%5x%6|%7")
        .arg(*natif)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size())
        .arg(int(d.mise))
        .arg(d.ecranTwips.width())
        .arg(d.ecranTwips.height())
        .arg(d.dpi);
}

void DecodeurVues::recolter()
{
    for (auto i = m_enCours.begin(); i != m_enCours.end();) {
        if (i->isFinished()) {
            garder(i.key(), i->result());
            i = m_enCours.erase(i);
        } else {
            ++i;
        }
    }
}

void DecodeurVues::garder(const QString& cle, const Image& image)
{
    if (image.image.isNull())
        return; // nothing worth keeping; a failure is tried again next time
    const int cout = int(std::max<qint64>(1, image.image.sizeInBytes() / 1024));
    m_gardees.insert(cle, new Image(image), cout);
}

DecodeurVues::Image DecodeurVues::image(const Demande& d)
{
    QString natif;
    const QString c = cle(d, &natif);
    if (c.isEmpty())
        return Image();
    recolter();
    if (const Image* gardee = m_gardees.object(c)) {
        ++m_servisAvance;
        return *gardee;
    }
    if (auto i = m_enCours.find(c); i != m_enCours.end()) {
        {
            QMutexLocker l(&m_partage->verrou);
            m_partage->voulues.insert(c);
        }
        // Under way: waiting for it is quicker than starting again (when it
        // has not started yet, this thread decodes it).
        const Image r = i->result();
        m_enCours.erase(i);
        if (!r.image.isNull()) {
            ++m_servisAvance;
            garder(c, r);
            return r;
        }
    }
    Image r = decoder(natif, d.mise, d.ecranTwips, d.dpi);
    garder(c, r);
    return r;
}

void DecodeurVues::anticiper(const QList<Demande>& demandes)
{
    recolter();
    QSet<QString> voulues;
    struct ALancer {
        QString cle, natif;
        Demande demande;
    };
    QList<ALancer> aLancer;
    for (const Demande& d : demandes) {
        if (!m_anticipation)
            break;
        QString natif;
        const QString c = cle(d, &natif);
        if (c.isEmpty())
            continue;
        voulues.insert(c);
        if (!m_gardees.contains(c) && !m_enCours.contains(c))
            aLancer.append({c, natif, d});
    }
    {
        QMutexLocker l(&m_partage->verrou);
        m_partage->voulues = voulues;
    }
    // What is no longer wanted ends at once when it has not started.
    for (auto i = m_enCours.begin(); i != m_enCours.end();) {
        if (!voulues.contains(i.key()) && !i->isRunning())
            i = m_enCours.erase(i);
        else
            ++i;
    }
    for (const ALancer& a : aLancer) {
        const QString c = a.cle, natif = a.natif;
        const Demande d = a.demande;
        const std::shared_ptr<Partage> partage = m_partage;
        m_enCours.insert(c, QtConcurrent::run(&m_pool, [partage, c, natif, d]() -> Image {
                             {
                                 QMutexLocker l(&partage->verrou);
                                 if (!partage->voulues.contains(c))
                                     return Image();
                             }
                             return decoder(natif, d.mise, d.ecranTwips, d.dpi);
                         }));
    }
}

bool DecodeurVues::pret(const Demande& d)
{
    recolter();
    QString natif;
    const QString c = cle(d, &natif);
    return !c.isEmpty() && m_gardees.contains(c);
}

void DecodeurVues::vider()
{
    recolter();
    m_gardees.clear();
}
