// Time to draw metafiles that a crafted view may hold, next to an ordinary
// drawing: clip rectangles cut one by one (their cost once grew faster than
// the square of their number), saved states and objects without end, and
// many pattern brushes. Each line gives the time, the number of records
// and whether the drawing stopped at its budget or a cap.
//
//   bench_rendu_wmf [number of hostile records, 20000 by default]
#include "EcrivainWmf.h"
#include "RenduWmf.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>
#include <functional>

namespace {
struct Cas {
    const char* nom;
    std::function<void(EcrivainWmf&, int)> remplir;
};

void mesurer(const Cas& c, int n)
{
    EcrivainWmf w;
    w.enregistrement(0x020C, {1000, 1000});
    c.remplir(w, n);
    const QByteArray octets = w.octets(true, QRect(0, 0, 1000, 1000), 96);
    QElapsedTimer chrono;
    chrono.start();
    QString erreur;
    const QImage image = RenduWmf::dessiner(octets, &erreur);
    std::printf("%-36s %8lld ms %9d octets  %s\n", c.nom, static_cast<long long>(chrono.elapsed()),
                int(octets.size()), erreur.isEmpty() ? "entier" : qPrintable(erreur));
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const int n = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 20000;
    const QList<Cas> cas{
        {"dessin ordinaire", [](EcrivainWmf& w, int k) {
             w.brosse(200, 30, 30);
             w.enregistrement(0x012D, {0});
             for (int i = 0; i < k / 10; ++i)
                 w.rectangle(i % 900, (i * 7) % 900, i % 900 + 50, (i * 7) % 900 + 40);
         }},
        {"découpes une à une (distinctes)", [](EcrivainWmf& w, int k) {
             for (int i = 0; i < k; ++i) {
                 const int x = (i * 37) % 1000, y = (i * 91) % 1000;
                 w.enregistrement(0x0415, {qint16(y + 3), qint16(x + 3), qint16(y), qint16(x)});
             }
             w.rectangle(0, 0, 1000, 1000);
         }},
        {"découpes une à une (la même)", [](EcrivainWmf& w, int k) {
             w.repeter(k, 0x0415, {600, 600, 400, 400});
             w.rectangle(0, 0, 1000, 1000);
         }},
        {"états sauvegardés sans fin", [](EcrivainWmf& w, int k) { w.repeter(k, 0x001E, {}); }},
        {"objets créés sans fin", [](EcrivainWmf& w, int k) {
             w.repeter(k, 0x02FC, QList<qint16>{0} + EcrivainWmf::couleur(0, 255, 0) + QList<qint16>{0});
         }},
        {"brosses motif 64 x 64", [](EcrivainWmf& w, int k) {
             w.repeter(k / 10, 0x0142, {5, 0}, EcrivainWmf::dib(64, 64, 0, 0, 255));
         }},
    };
    for (const Cas& c : cas)
        mesurer(c, n);
    return 0;
}
