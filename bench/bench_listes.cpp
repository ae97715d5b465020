// Big lists and the window's answer: the longest the event loop stays away
// (what a click on another control would wait) and the time to the list's
// end, for
// - the update tool's destination file list (`File2`) over a folder of
//   50,000 files: read on the spot (the former form) beside read on a
//   worker thread (ListeFichiers::setRemplissageFond);
// - the FTP explorer's site trees from a listing of 100,000 entries (a
//   tenth of them folders): the former fill (the entries made on the
//   window's thread, then ten per turn of the event loop) beside
//   RemplissageArbres (entries made on a worker, then lots of 8 ms).
// The lists are shown, as in the windows. Prints the median of a few runs.
//
//   bench_listes [runs]
#include "ArbresSite.h"
#include "EnvironnementTest.h"
#include "ListageSite.h"
#include "ListeFichiers.h"
#include "OutilsBanc.h"
#include "RemplissageArbres.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
struct Mesure {
    double attenteMax = 0; // ms
    double total = 0;      // ms
};

// Runs `lancer` (which starts the work and calls `fin` when it is done)
// while a 1 ms timer notes the longest gap between two turns of the loop.
Mesure mesurer(const std::function<void(std::function<void()>)>& lancer)
{
    QEventLoop boucle;
    QElapsedTimer total, tour;
    double pire = 0;
    QTimer sonde;
    sonde.setTimerType(Qt::PreciseTimer);
    sonde.setInterval(1);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        pire = std::max(pire, double(tour.nsecsElapsed()) / 1e6);
        tour.restart();
    });
    bool fini = false;
    total.start();
    tour.start();
    sonde.start();
    QTimer::singleShot(0, [&] {
        tour.restart();
        lancer([&] {
            fini = true;
            boucle.quit();
        });
        pire = std::max(pire, double(tour.nsecsElapsed()) / 1e6);
        tour.restart();
    });
    if (!fini)
        boucle.exec();
    // The last turn after the end (the view's layout, a repaint).
    QEventLoop suite;
    QTimer::singleShot(50, &suite, &QEventLoop::quit);
    suite.exec();
    return {pire, double(total.nsecsElapsed()) / 1e6 - 50};
}

void ligne(const char* cas, const QList<Mesure>& m)
{
    QList<double> a, t;
    for (const Mesure& x : m)
        a << x.attenteMax, t << x.total;
    std::printf("%-52s %14.1f %12.1f\n", cas, Banc::resumer(a).mediane, Banc::resumer(t).mediane);
}

// The explorer's former fill: entries made at once, then ten per turn.
void ancienRemplissage(ArbresSite& arbres, const QList<EntreeFTP>& liste, std::function<void()> fin)
{
    auto d = std::make_shared<DictionnaireOrdonne>(ListageSite::entrees(QStringLiteral("/gros/"), liste));
    arbres.vider();
    arbres.construireChemin(QStringLiteral("/gros/"), QStringLiteral("hote"));
    auto suivant = std::make_shared<qsizetype>(0);
    auto etape = std::make_shared<std::function<void()>>();
    *etape = [&arbres, d, suivant, etape, fin] {
        const qsizetype bout = std::min(d->taille(), *suivant + 10);
        for (; *suivant < bout; ++*suivant)
            arbres.ajouter(d->paires().at(*suivant).first, d->paires().at(*suivant).second);
        if (*suivant >= d->taille()) {
            fin();
            *etape = nullptr;
            return;
        }
        QTimer::singleShot(0, [etape] { (*etape)(); });
    };
    (*etape)();
}
}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    EnvironnementTest::nouveau();
    const QString dossier = EnvironnementTest::racineD() + QStringLiteral("/Gros");
    QDir().mkpath(dossier);
    for (int i = 0; i < 50000; ++i)
        QFile(dossier + QStringLiteral("/V%1").arg(i, 6, 10, QLatin1Char('0'))).open(QIODevice::WriteOnly);
    QList<EntreeFTP> liste;
    for (int i = 0; i < 100000; ++i)
        liste << EntreeFTP{QStringLiteral("N%1").arg(i, 6, 10, QLatin1Char('0')), i % 10 == 3};

    std::printf("%-52s %14s %12s\n", "case", "longest wait", "total (ms)");
    for (bool fond : {false, true}) {
        QList<Mesure> m;
        for (int i = 0; i < essais; ++i) {
            ListeFichiers l;
            l.setRemplissageFond(fond);
            l.show();
            m << mesurer([&l, fond](std::function<void()> fin) {
                if (fond)
                    QObject::connect(&l, &ListeFichiers::chargementChange, [fin](bool enCours) {
                        if (!enCours)
                            fin();
                    });
                l.setChemin(QStringLiteral("D:\\Gros"));
                if (!fond)
                    fin();
            });
            if (l.count() != 50000)
                std::fprintf(stderr, "File2: %d names\n", l.count());
        }
        ligne(fond ? "File2, 50,000 files, read on a worker" : "File2, 50,000 files, read on the spot (former)", m);
    }
    for (bool nouveau : {false, true}) {
        QList<Mesure> m;
        for (int i = 0; i < essais; ++i) {
            QTreeWidget dossiers, fichiers;
            dossiers.show();
            ArbresSite arbres(&dossiers, &fichiers, {});
            RemplissageArbres remplissage(arbres);
            m << mesurer([&](std::function<void()> fin) {
                if (!nouveau) {
                    ancienRemplissage(arbres, liste, fin);
                    return;
                }
                QObject::connect(&remplissage, &RemplissageArbres::fini, fin);
                remplissage.demarrer(QStringLiteral("/gros/"), QStringLiteral("hote"), liste);
            });
            fichiers.show();
            if (arbres.nombreFichiers() != 90000)
                std::fprintf(stderr, "trees: %d files\n", arbres.nombreFichiers());
        }
        ligne(nouveau ? "site trees, 100,000 entries, RemplissageArbres"
                      : "site trees, 100,000 entries, ten a turn (former)",
              m);
    }
    return 0;
}
