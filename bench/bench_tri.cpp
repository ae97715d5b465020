// The FTP explorer's sorted view: ordering 2,000, 8,000 and 32,000 files by
// date, with many equal dates (files copied together), through
// VuesFichiers::TriSelection, beside the plain selection sort it gives the
// same order as and beside std::sort (which does not keep that order).
// Prints the medians and the ratio to std::sort.
//
//   bench_tri [runs]
#include "OutilsBanc.h"
#include "VuesFichiers.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>

namespace {
// Reference order: for each place i, the smallest key from i onward is swapped in; the strict <
// keeps the earliest of equal keys found in that scan.
void selection(QList<VuesFichiers::Entree>& e)
{
    for (qsizetype i = 0; i < e.size(); ++i) {
        qsizetype m = i;
        for (qsizetype j = i + 1; j < e.size(); ++j)
            if (e.at(j).cle < e.at(m).cle)
                m = j;
        if (m != i)
            e.swapItemsAt(i, m);
    }
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Any count below 1, or a non-number (atoi gives 0), becomes 1 run.
    const int essais = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    std::printf("Vue triée de l'explorateur, médiane de %d essais (ms)\n", essais);
    Banc::ligne(QStringLiteral("fichiers"), QStringLiteral("tri"), QStringLiteral("médiane"), QStringLiteral("max"),
                QStringLiteral("/ std"));
    for (const int n : {2000, 8000, 32000}) {
        // Seeded with the size, so every run of a given size sorts the same list.
        QRandomGenerator hasard(n);
        QList<VuesFichiers::Entree> depart;
        for (int i = 0; i < n; ++i)
            depart.append({1700000000000LL + qint64(hasard.bounded(n / 4)) * 60000, QStringLiteral("V%1").arg(i)});
        QList<double> nous, avant, std_;
        bool pareils = true;
        for (int e = 0; e < essais; ++e) {
            // Each sort gets its own copy of the same start.
            auto a = depart, b = depart, c = depart;
            QElapsedTimer t;
            t.start();
            VuesFichiers::TriSelection(a);
            nous << t.nsecsElapsed() / 1e6;
            t.restart();
            std::sort(c.begin(), c.end(), [](const auto& x, const auto& y) { return x.cle < y.cle; });
            std_ << t.nsecsElapsed() / 1e6;
            // The plain selection sort runs once only, being quadratic: for 32,000 files about 512
            // million comparisons.
            if (e == 0) {
                t.restart();
                selection(b);
                avant << t.nsecsElapsed() / 1e6;
                // Compared by name, since keys alone cannot tell apart the order of equal dates.
                for (qsizetype i = 0; i < n; ++i)
                    pareils = pareils && a[i].nom == b[i].nom;
            }
        }
        // Divisor for the last column; a zero median prints "-" there instead.
        const double s = Banc::resumer(std_).mediane;
        const auto ligne = [&](const QString& nom, const QList<double>& ms) {
            const Banc::Mesure m = Banc::resumer(ms);
            Banc::ligne(QString::number(n), nom, QString::number(m.mediane, 'f', 2), QString::number(m.maxi, 'f', 2),
                        s > 0 ? QString::number(m.mediane / s, 'f', 1) : QStringLiteral("-"));
        };
        ligne(QStringLiteral("TriSelection"), nous);
        ligne(QStringLiteral("tri par sélection (une fois)"), avant);
        ligne(QStringLiteral("std::sort"), std_);
        std::printf("  même ordre que le tri par sélection : %s\n", pareils ? "oui" : "NON");
    }
    return 0;
}
