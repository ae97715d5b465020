// The JPEG decoder of views and photos, one decode at a time on one thread,
// as the player decodes for a 1024 x 768 screen: a 1024 x 768 view to the
// view area (1024 x 709) and to its own size, a 12 MP photo (4000 x 3000)
// to its place at the screen's height. For each: libjpeg-turbo's decoding
// alone at the eighths chosen (the floor), the decoder as it was (its first
// reduction, kept in ReductionJpegReference and compiled here as it was
// in the library), the decoder as it is, and Qt's own reader
// (`QImageReader::setScaledSize`, then `QImage::scaled` smooth when the
// size still differs) as the peer. Runs are interleaved; each row gives
// the processor time of one decode (median and 90th percentile) and the
// wall time (median), in ms, then the ratios and the fold alone (each
// run's decode less the same run's decode by libjpeg-turbo alone, median).
//
//   bench_decodeur_jpeg [runs, 41 by default] [vue|photo: that case only]
#include "DecodeurJpeg.h"
#include "EnvironnementTest.h"
#include "MiseEnPageVue.h"
#include "OutilsBanc.h"
#include "ReductionJpegReference.h"
#include "Twips.h"

#include <QApplication>
#include <QImageReader>
#include <functional>
#include <time.h>

namespace {

double processeurMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Serie {
    QString nom;
    std::function<QImage()> decoder;
    QList<double> processeur, mur;
};

// The size libjpeg-turbo decodes at for `cible`: the least eighths that cover it.
QSize huitiemes(const QSize& naturelle, const QSize& cible)
{
    for (int n = 1; n <= 8; ++n) {
        const QSize s((naturelle.width() * n + 7) / 8, (naturelle.height() * n + 7) / 8);
        if (s.width() >= cible.width() && s.height() >= cible.height())
            return s;
    }
    return naturelle;
}

void cas(const QString& titre, const QString& natif, const QSize& naturelle, const QSize& cible, int tours)
{
    const QSize decodee = huitiemes(naturelle, cible);
    const auto notre = [natif](const QSize& taille) {
        return [natif, taille] {
            QImage image;
            DecodeurJpeg::decoder(natif, taille, &image);
            return image;
        };
    };
    QList<Serie> series{
        {QStringLiteral("libjpeg-turbo seul %1x%2").arg(decodee.width()).arg(decodee.height()), notre(decodee), {}, {}},
        {QStringLiteral("avant"), [natif, cible] { return ReductionJpegReference::decoder(natif, cible); }, {}, {}},
        {QStringLiteral("après"), notre(cible), {}, {}},
        {QStringLiteral("Qt (QImageReader)"),
         [natif, cible] {
             QImageReader lecteur(natif);
             lecteur.setScaledSize(cible);
             QImage image = lecteur.read();
             if (image.size() != cible)
                 image = image.scaled(cible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
             return image;
         },
         {},
         {}},
    };
    for (int tour = 0; tour < tours; ++tour) {
        for (Serie& s : series) {
            QElapsedTimer mur;
            mur.start();
            const double debut = processeurMs();
            const QImage image = s.decoder();
            s.processeur.append(processeurMs() - debut);
            s.mur.append(double(mur.nsecsElapsed()) / 1e6);
            if (image.isNull())
                std::printf("  %s : pas d'image\n", qPrintable(s.nom));
        }
    }
    std::printf("\n%s -> %dx%d\n", qPrintable(titre), cible.width(), cible.height());
    Banc::ligne(QString(), QString(), QStringLiteral("proc."), QStringLiteral("p90"), QStringLiteral("mur"));
    for (const Serie& s : std::as_const(series))
        Banc::ligne(QString(), s.nom, QString::number(Banc::resumer(s.processeur).mediane, 'f', 2),
                    QString::number(Banc::resumer(s.processeur).p90, 'f', 2),
                    QString::number(Banc::resumer(s.mur).mediane, 'f', 2));
    // The fold alone: each run's decode less the same run's libjpeg-turbo
    // decode, as a median.
    const auto pli = [&](int i) {
        QList<double> d;
        for (int tour = 0; tour < tours; ++tour)
            d.append(series[i].processeur[tour] - series[0].processeur[tour]);
        return Banc::resumer(d).mediane;
    };
    const auto med = [&](int i) { return Banc::resumer(series[i].processeur).mediane; };
    std::printf(
        "  avant / après : %.2f ; après / Qt : %.2f ; réduction seule : avant %.2f ms, après %.2f ms (%.1f fois "
        "moins)\n",
        med(1) / med(2), med(2) / med(3), pli(1), pli(2), pli(2) > 0 ? pli(1) / pli(2) : 0.0);
}

}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    const int tours = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 41;
    const QString dossier = EnvironnementTest::racine();
    const auto ecrire = [&](const QString& nom, const QByteArray& octets) {
        QFile f(dossier + u'/' + nom);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
        return f.fileName();
    };
    const QString vue = ecrire(QStringLiteral("vue.jpg"), Banc::vue(QSize(1024, 768), 3));
    const QString photo = ecrire(QStringLiteral("photo.jpg"), Banc::vue(QSize(4000, 3000), 5));

    // The places the player gives them on a 1024 x 768 screen at 96 dpi.
    const double dpi = 96;
    const QSize ecran(Twips::depuisPixels(1024, dpi), Twips::depuisPixels(768, dpi));
    const QRect zone = MiseEnPageVue::zoneVue(ecran);
    const QSize zoneVue(Twips::versPixels(zone.width(), dpi), Twips::versPixels(zone.height(), dpi));
    const QRect place = *MiseEnPageVue::photo(QSize(Twips::depuisPixels(4000, dpi), Twips::depuisPixels(3000, dpi)),
                                              ecran);
    const QSize placePhoto(Twips::versPixels(place.width(), dpi), Twips::versPixels(place.height(), dpi));

    const QByteArray seul = argc > 2 ? QByteArray(argv[2]) : QByteArray();
    std::printf("Décodage d'un JPEG, %d tours alternés, temps en ms\n", tours);
    if (seul.isEmpty() || seul == "vue") {
        cas(QStringLiteral("vue 1024x768"), vue, QSize(1024, 768), zoneVue, tours);
        cas(QStringLiteral("vue 1024x768"), vue, QSize(1024, 768), QSize(1024, 768), tours);
    }
    if (seul.isEmpty() || seul == "photo")
        cas(QStringLiteral("photo 4000x3000"), photo, QSize(4000, 3000), placePhoto, tours);
    return 0;
}
