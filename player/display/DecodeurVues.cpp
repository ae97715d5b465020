/*
 * Decodes pictures on a two-thread pool and keeps the results in a byte-costed cache keyed by file
 * and target. Each request goes through the same path: build a key, harvest finished decodings
 * into the cache, return a kept picture, join a decoding already under way, or start a new one.
 * In-flight decodings live in m_enCours, each with a shared flag that calls it off. anticiper
 * queues look-ahead work by priority and drops what is no longer asked for. recevoir and delaisser
 * close a delivery that demander opened.
 */
#include "DecodeurVues.h"
#include "CarteLecteurs.h"
#include "ChargeurImage.h"
#include "Ecran.h"
#include "MiseEnPageVue.h"
#include "TravauxOrphelins.h"
#include "Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QtConcurrent>

namespace {
// The picture shown now comes before any decoding asked ahead.
constexpr int prioriteImmediate = 1000;
}

DecodeurVues::DecodeurVues(const QSize& ecranPixels)
    : m_pool(new QThreadPool)
{
    // Two pictures decoded side by side.
    m_pool->setMaxThreadCount(2);
    definirEcran(ecranPixels.isEmpty() ? Ecran::taillePixels() : ecranPixels);
}

DecodeurVues::~DecodeurVues()
{
    // Flagging every task makes any task not yet started return annulee without decoding. The pool
    // is handed to TravauxOrphelins, not waited on.
    for (const Tache& t : std::as_const(m_enCours))
        t.annule->store(true);
    // Each decoding owns what it uses (its file name, its request, its
    // flag, its future's result): those under way end on their own.
    TravauxOrphelins::adopter(m_pool);
}

void DecodeurVues::definirEcran(const QSize& ecranPixels)
{
    // One frame costs 4 bytes per pixel: 1920x1080 gives 8,294,400 bytes, so the store holds 7 ×
    // that, 58,060,800 bytes. The max(1, …) keeps an empty size from giving a zero bound.
    const qint64 trame = qint64(std::max(1, ecranPixels.width())) * std::max(1, ecranPixels.height()) * 4;
    m_gardees.setMaxCost(imagesGardees * trame);
}

DecodeurVues::Image DecodeurVues::decoder(const QString& natif, Mise mise, const QSize& ecranTwips, double dpi)
{
    const auto taille = [&](const QSize& naturelle) -> QSize {
        // A stretched view is decoded at the view area's size, whatever the file's own size.
        if (mise == Mise::Etiree) {
            const QRect zone = MiseEnPageVue::zoneVue(ecranTwips);
            return QSize(Twips::versPixels(zone.width(), dpi), Twips::versPixels(zone.height(), dpi));
        }
        // A photo's natural pixels go to twips, are placed by MiseEnPageVue, and come back as
        // pixels. It gets an empty size when photo finds no place for it.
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

// The modification time and size are in the key, so a file changed on disk gets a new key. The
// layout, screen and dpi are in it too, so one file kept at two targets gives two entries.
QString DecodeurVues::cle(const Demande& d, QString* natif)
{
    *natif = versNatif(d.chemin);
    // An empty key stands for a missing file, and every caller then skips the cache and m_enCours.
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

DecodeurVues::Tache DecodeurVues::lancer(const QString& natif, const Demande& d, int priorite, bool anticipee,
                                        bool effacer)
{
    Tache t;
    t.annule = std::make_shared<std::atomic<bool>>(false);
    t.anticipee = anticipee;
    // The task uses the decoder as it was at launch, so a later definirDecodage does not change a
    // task already queued.
    const Decodage decodage = m_decodage;
    const std::shared_ptr<std::atomic<bool>> annule = t.annule;
    // Everything is captured by value and this is not captured, so a task can outlive the decoder.
    t.futur = QtConcurrent::task([natif, d, annule, decodage, effacer]() -> Image {
                  Image r;
                  if (annule->load()) {
                      r.annulee = true; // no longer wanted before it started
                  } else {
                      r = decodage ? decodage(natif, d.mise, d.ecranTwips, d.dpi, *annule)
                                   : decoder(natif, d.mise, d.ecranTwips, d.dpi);
                      // Only a failed decoding with the flag raised counts as called off. A
                      // picture that completes despite the flag keeps annulee false.
                      if (r.image.isNull() && annule->load())
                          r.annulee = true;
                  }
                  // The file is deleted even when the task was called off before decoding.
                  if (effacer)
                      QFile::remove(natif);
                  return r;
              })
                  .onThreadPool(*m_pool)
                  .withPriority(priorite)
                  .spawn();
    return t;
}

void DecodeurVues::recolter()
{
    // Finished tasks leave m_enCours. Their picture goes into the cache only when the task was not
    // flagged.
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
    // QCache owns the copy. A picture costing more than the whole bound is not kept.
    m_gardees.insert(cle, new Image(image), std::max<qint64>(1, image.image.sizeInBytes()));
}

QFuture<DecodeurVues::Image> DecodeurVues::futur(const Demande& d, QString* c)
{
    QString natif;
    *c = cle(d, &natif);
    if (c->isEmpty())
        return QtFuture::makeReadyFuture(Image());
    recolter();
    if (const Image* gardee = m_gardees.object(*c))
        return QtFuture::makeReadyFuture(*gardee);
    if (auto i = m_enCours.find(*c); i != m_enCours.end()) {
        // Under way: waiting for it is quicker than starting again.
        i->annule->store(false);
        return i->futur;
    }
    const Tache t = lancer(natif, d, prioriteImmediate, false);
    m_enCours.insert(*c, t);
    return t.futur;
}

DecodeurVues::Livraison DecodeurVues::demander(const Demande& d)
{
    Livraison l;
    l.futur = futur(d, &l.cle);
    // A delivery that is already finished gets no flag, so delaisser then does nothing.
    if (const auto i = m_enCours.constFind(l.cle); i != m_enCours.cend() && !l.futur.isFinished())
        l.annule = i->annule;
    return l;
}

DecodeurVues::Livraison DecodeurVues::demanderFichier(const QString& natif, const Demande& d, bool effacer)
{
    // This decoding is not registered in m_enCours and has an empty key, so it is never kept or
    // joined.
    const Tache t = lancer(natif, d, prioriteImmediate, false, effacer);
    return {t.futur, QString(), t.annule};
}

bool DecodeurVues::recevoir(const Livraison& l, Image* r)
{
    *r = l.futur.result();
    // A file that is not kept is never asked again: a called-off one comes back as an empty
    // picture with true.
    if (l.cle.isEmpty()) {
        if (r->annulee)
            *r = Image();
        return true;
    }
    // The entry is removed only once its own future has finished, so a decoding still running
    // under that key stays.
    if (auto i = m_enCours.find(l.cle); i != m_enCours.end() && i->futur.isFinished())
        m_enCours.erase(i);
    if (r->annulee)
        return false;
    // recolter may already have cached this picture, hence the check.
    if (!r->image.isNull() && !m_gardees.contains(l.cle))
        garder(l.cle, *r);
    return true;
}

void DecodeurVues::delaisser(const Livraison& l)
{
    if (!l.annule || l.futur.isFinished())
        return;
    if (l.cle.isEmpty()) {
        l.annule->store(true);
        return;
    }
    // The look-ahead may want it still: it then goes on.
    const auto i = m_enCours.constFind(l.cle);
    // It is stopped only when the entry is this same task and was not marked as look-ahead.
    if (i != m_enCours.cend() && i->annule == l.annule && !i->anticipee)
        l.annule->store(true);
}

void DecodeurVues::anticiper(const QList<Demande>& demandes)
{
    recolter();
    QSet<QString> voulues;
    // The priority drops before each skip, so three requests get 2, 1, 0 even when the middle one
    // is a duplicate or missing.
    int priorite = int(demandes.size());
    for (const Demande& d : demandes) {
        if (!m_anticipation)
            break;
        QString natif;
        const QString c = cle(d, &natif);
        --priorite;
        // A duplicate request or a missing file is passed over. The first request for a key keeps
        // its higher priority.
        if (c.isEmpty() || voulues.contains(c))
            continue;
        voulues.insert(c);
        if (m_gardees.contains(c))
            continue;
        if (auto i = m_enCours.find(c); i != m_enCours.end()) {
            // A decoding that demander started now counts as look-ahead, so a later delaisser
            // leaves it running.
            i->annule->store(false);
            i->anticipee = true;
        } else {
            m_enCours.insert(c, lancer(natif, d, priorite, true));
        }
    }
    // Kept pictures that no move can reach now are let go: what is kept and
    // what is being decoded stay within the pictures wanted, so the frames
    // arriving never pile up on top of a full store.
    if (m_anticipation) {
        // The keys are copied first because entries are removed while looping.
        const QList<QString> gardees = m_gardees.keys();
        for (const QString& c : gardees)
            if (!voulues.contains(c))
                m_gardees.remove(c);
    }
    // What is no longer wanted stops; a decoding not started yet ends at once.
    for (auto i = m_enCours.begin(); i != m_enCours.end(); ++i) {
        // Any decoding whose key is not in this list is flagged, whether it was started ahead or
        // for the screen.
        if (!voulues.contains(i.key()))
            i->annule->store(true);
    }
}

void DecodeurVues::definirDecodage(Decodage decodage)
{
    m_decodage = std::move(decodage);
    // Old tasks are only flagged and forgotten; their results never reach the cache. The cache is
    // emptied too, since its pictures came from the previous decoder.
    for (const Tache& t : std::as_const(m_enCours))
        t.annule->store(true);
    m_enCours.clear();
    m_gardees.clear();
}
