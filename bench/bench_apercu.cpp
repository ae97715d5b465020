// The player's preview grid of twelve 12 MP views (4000 x 3000 JPEG) on a
// 1920 x 1080 screen, in the real window (offscreen): the time until the
// window is on screen with its twelve names, and until the last thumbnail
// is in its cell; cold (the files dropped from the system's file cache
// before each opening) and warm (read again at once). For reference, the
// same twelve pictures decoded one after the other on one thread, at the
// cell's size and at their full size. Prints a table.
//
//   bench_apercu [rounds, 5 by default]
#include "Apercu.h"
#include "ChargeurImage.h"
#include "ChargeurVignettes.h"
#include "Ecran.h"
#include "EnvironnementTest.h"
#include "FichiersTest.h"
#include "HoteFenetres.h"
#include "NavigationCours.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
class Hote : public HoteFenetres {
public:
    QWidget principale;
    QWidget* fenetre() override { return &principale; }
    void arreterMenage() override {}
    void relancerMenage() override {}
    void rendreClavier() override {}
};

// A photograph-like 12 MP picture: gradient, discs and noise, so that the
// decoder has as much to do as with a real one.
QByteArray photo(int graine)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient g(0, 0, 4000, 3000);
    g.setColorAt(0, QColor::fromHsv((graine * 41) % 360, 170, 230));
    g.setColorAt(1, QColor::fromHsv((graine * 83) % 360, 210, 80));
    p.fillRect(image.rect(), g);
    QRandomGenerator hasard{quint32(graine + 1)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromRgb(hasard.generate()));
        p.drawEllipse(QPoint(hasard.bounded(4000), hasard.bounded(3000)), 10 + hasard.bounded(300),
                      10 + hasard.bounded(300));
    }
    p.end();
    for (int y = 0; y < 3000; y += 2) {
        auto* l = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 4000; x += 3)
            l[x] ^= hasard.generate() & 0x1F1F1F;
    }
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    image.save(&b, "JPG", 90);
    return b.data();
}

// Drops the files from the system's file cache (they are flushed first).
void oublier(const QStringList& natifs)
{
    for (const QString& f : natifs) {
        const int fd = ::open(QFile::encodeName(f).constData(), O_RDONLY);
        if (fd < 0)
            continue;
        ::fdatasync(fd);
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

double mediane(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

void ligne(const char* cas, const QList<double>& a, const QList<double>& b)
{
    const auto max = [](const QList<double>& v) { return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end()); };
    std::printf("%-34s %9.1f %9.1f %9.1f %9.1f\n", cas, mediane(a), max(a), mediane(b), max(b));
}
}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    const int tours = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    Ecran::fixer(QSize(1920, 1080));

    QStringList noms, natifs;
    QByteArray cours = "C:\\Tavelinx\\AP\r\n";
    for (int i = 0; i < 12; ++i) {
        noms << QStringLiteral("V%1").arg(101 + i, 4, 10, QLatin1Char('0'));
        natifs << EnvironnementTest::racineC() + "/Tavelinx/AP/" + noms.last();
        FichiersTest::ecrireOctets(natifs.last(), photo(i));
        cours += noms.last().toLatin1() + "\r\n";
    }
    FichiersTest::ecrireOctets(EnvironnementTest::racineC() + "/Tavelinx/AP.SQD", cours);
    NavigationCours navigation;
    navigation.definirCours("C:\\Tavelinx\\AP.SQD", "C:\\Tavelinx\\AP", noms);
    navigation.definirEtap(11);
    Hote hote;

    std::printf("Aperçu : 12 vues JPEG de 4000 x 3000, écran 1920 x 1080, %d tours (ms)\n", tours);
    std::printf("%-34s %9s %9s %9s %9s\n", "cas", "affichée", "max", "remplie", "max");
    for (const bool froid : {true, false}) {
        QList<double> affichee, remplie;
        for (int t = 0; t < tours; ++t) {
            if (froid)
                oublier(natifs);
            QElapsedTimer chrono;
            chrono.start();
            auto* a = new Apercu(hote, navigation);
            affichee << chrono.nsecsElapsed() / 1e6;
            if (!a->isVisible())
                return 1;
            if (a->remplissageEnCours()) {
                QSignalSpy fin(a, &Apercu::grilleRemplie);
                fin.wait(60000);
            }
            remplie << chrono.nsecsElapsed() / 1e6;
            a->Command1->click();
            QCoreApplication::processEvents();
        }
        ligne(froid ? "grille, à froid" : "grille, à chaud", affichee, remplie);
    }

    // One after the other on one thread, warm, for reference.
    for (const bool pleine : {false, true}) {
        QList<double> durees;
        for (int t = 0; t < tours; ++t) {
            QElapsedTimer chrono;
            chrono.start();
            for (const QString& n : natifs) {
                if (pleine)
                    ChargeurImage::charger(n);
                else
                    ChargeurImage::chargerALaTaille(n, [](const QSize& s) {
                        return ChargeurVignettes::tailleVignette(s, QSize(613, 269));
                    });
            }
            durees << chrono.nsecsElapsed() / 1e6;
        }
        ligne(pleine ? "un fil, taille réelle" : "un fil, taille des cellules", {}, durees);
    }
    return 0;
}
