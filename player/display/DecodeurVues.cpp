#include "DecodeurVues.h"
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "Ecran.h"
#include "MiseEnPageVue.h"
#include "Twips.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent>
#include <malloc.h>

namespace {
// The picture shown now comes before any decoding asked ahead.
constexpr int prioriteImmediate = 1000;

DecodeurVues::Image annulee()
{
    DecodeurVues::Image r;
    r.annulee = true;
    return r;
}
}

DecodeurVues::DecodeurVues(const QSize& ecranPixels)
{
    // Two pictures decoded side by side.
    m_pool.setMaxThreadCount(2);
    // The frames are made on the decoding threads and freed on the window's:
    // with one allocator arena for the whole program, the memory a frame
    // leaves behind serves the next one instead of staying held, unused, by
    // the arena of the thread that made it (about 20 MB on a course of
    // photos). Arenas made before this call are kept.
    ::mallopt(M_ARENA_MAX, 1);
    definirEcran(ecranPixels.isEmpty() ? Ecran::taillePixels() : ecranPixels);
}

DecodeurVues::~DecodeurVues()
{
    for (const Tache& t : std::as_const(m_enCours))
        t.annule->store(true);
    m_pool.clear();
    m_pool.waitForDone();
}

void DecodeurVues::definirEcran(const QSize& ecranPixels)
{
    const qint64 trame = qint64(std::max(1, ecranPixels.width())) * std::max(1, ecranPixels.height()) * 4;
    m_gardees.setMaxCost(imagesGardees * trame);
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

DecodeurVues::Tache DecodeurVues::lancer(const QString& natif, const Demande& d, int priorite, bool avance)
{
    Tache t;
    t.annule = std::make_shared<std::atomic<bool>>(false);
    t.avance = avance;
    ++m_decodages;
    const Decodage decodage = m_decodage;
    const std::shared_ptr<std::atomic<bool>> annule = t.annule;
    t.futur = QtConcurrent::task([natif, d, annule, decodage]() -> Image {
                  if (annule->load())
                      return annulee(); // no longer wanted before it started
                  Image r = decodage ? decodage(natif, d.mise, d.ecranTwips, d.dpi, *annule)
                                     : decoder(natif, d.mise, d.ecranTwips, d.dpi);
                  if (r.image.isNull() && annule->load())
                      r.annulee = true;
                  return r;
              })
                  .onThreadPool(m_pool)
                  .withPriority(priorite)
                  .spawn();
    return t;
}

void DecodeurVues::recolter()
{
    for (auto i = m_enCours.begin(); i != m_enCours.end();) {
        if (i->futur.isFinished()) {
            // A picture no longer wanted would push out one that is.
            if (!i->annule->load())
                garder(i.key(), i->futur.result());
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
    m_gardees.insert(cle, new Image(image), std::max<qint64>(1, image.image.sizeInBytes()));
}

QFuture<DecodeurVues::Image> DecodeurVues::futur(const Demande& d, QString* c, bool* avance)
{
    QString natif;
    *c = cle(d, &natif);
    *avance = false;
    if (c->isEmpty())
        return QtFuture::makeReadyFuture(Image());
    recolter();
    if (const Image* gardee = m_gardees.object(*c)) {
        *avance = true;
        return QtFuture::makeReadyFuture(*gardee);
    }
    if (auto i = m_enCours.find(*c); i != m_enCours.end()) {
        // Under way: waiting for it is quicker than starting again.
        i->annule->store(false);
        *avance = i->avance;
        return i->futur;
    }
    const Tache t = lancer(natif, d, prioriteImmediate, false);
    m_enCours.insert(*c, t);
    return t.futur;
}

DecodeurVues::Image DecodeurVues::attendreFutur(QFuture<Image> f, const std::function<bool()>& abandonner)
{
    const auto abandon = [&] { return abandonner && abandonner(); };
    if (!f.isFinished()) {
        QEventLoop boucle;
        QFutureWatcher<Image> guetteur;
        QObject::connect(&guetteur, &QFutureWatcherBase::finished, &boucle, &QEventLoop::quit);
        QTimer veille;
        veille.setInterval(20);
        QObject::connect(&veille, &QTimer::timeout, &boucle, [&] {
            if (abandon())
                boucle.quit();
        });
        guetteur.setFuture(f);
        veille.start();
        if (!f.isFinished() && !abandon())
            boucle.exec();
    }
    if (!f.isFinished() || abandon())
        return annulee();
    return f.result();
}

DecodeurVues::Image DecodeurVues::attendre(const Demande& d, const std::function<bool()>& abandonner)
{
    // A decoding that was dropped just as it was asked again is asked once more.
    for (int essai = 0; essai < 2; ++essai) {
        QString c;
        bool avance = false;
        const QFuture<Image> f = futur(d, &c, &avance);
        Image r = attendreFutur(f, abandonner);
        if (abandonner && abandonner())
            return annulee(); // the caller may be gone: nothing more is touched
        if (c.isEmpty())
            return r;
        if (auto i = m_enCours.find(c); i != m_enCours.end() && i->futur.isFinished())
            m_enCours.erase(i);
        if (r.annulee)
            continue;
        if (!r.image.isNull()) {
            if (avance)
                ++m_servisAvance;
            if (!m_gardees.contains(c))
                garder(c, r);
        }
        return r;
    }
    return Image();
}

DecodeurVues::Image DecodeurVues::attendreFichier(const QString& natif, const Demande& d,
                                                  const std::function<bool()>& abandonner)
{
    const Tache t = lancer(natif, d, prioriteImmediate, false);
    const Image r = attendreFutur(t.futur, abandonner);
    if (r.annulee)
        t.annule->store(true);
    return r;
}

DecodeurVues::Image DecodeurVues::image(const Demande& d)
{
    QString c;
    bool avance = false;
    QFuture<Image> f = futur(d, &c, &avance);
    f.waitForFinished();
    Image r = f.result();
    if (c.isEmpty())
        return r;
    if (auto i = m_enCours.find(c); i != m_enCours.end() && i->futur.isFinished())
        m_enCours.erase(i);
    if (r.annulee)
        return Image();
    if (!r.image.isNull() && !m_gardees.contains(c))
        garder(c, r);
    return r;
}

void DecodeurVues::anticiper(const QList<Demande>& demandes)
{
    recolter();
    QSet<QString> voulues;
    int priorite = int(demandes.size());
    for (const Demande& d : demandes) {
        if (!m_anticipation)
            break;
        QString natif;
        const QString c = cle(d, &natif);
        --priorite;
        if (c.isEmpty() || voulues.contains(c))
            continue;
        voulues.insert(c);
        if (m_gardees.contains(c))
            continue;
        if (auto i = m_enCours.find(c); i != m_enCours.end())
            i->annule->store(false);
        else
            m_enCours.insert(c, lancer(natif, d, priorite, true));
    }
    // Kept pictures that no move can reach now are let go: what is kept and
    // what is being decoded stay within the pictures wanted, so the frames
    // arriving never pile up on top of a full store.
    if (m_anticipation) {
        const QList<QString> gardees = m_gardees.keys();
        for (const QString& c : gardees)
            if (!voulues.contains(c))
                m_gardees.remove(c);
    }
    // What is no longer wanted stops; a decoding not started yet ends at once.
    for (auto i = m_enCours.begin(); i != m_enCours.end(); ++i) {
        if (!voulues.contains(i.key()))
            i->annule->store(true);
    }
}

bool DecodeurVues::pret(const Demande& d)
{
    recolter();
    QString natif;
    const QString c = cle(d, &natif);
    return !c.isEmpty() && m_gardees.contains(c);
}

bool DecodeurVues::enCours(const Demande& d)
{
    recolter();
    QString natif;
    const QString c = cle(d, &natif);
    return !c.isEmpty() && m_enCours.contains(c);
}

void DecodeurVues::vider()
{
    // Decodings under way are called off and their pictures not kept.
    for (const Tache& t : std::as_const(m_enCours))
        t.annule->store(true);
    m_enCours.clear();
    m_gardees.clear();
}
