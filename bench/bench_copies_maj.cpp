// The name resolution of the update tool's copies ("M.A.J") for 1,000 and
// 3,000 files: the whole run's names resolved at once (each folder read at
// most once, as the copies now do) beside the former lookup name by name
// (a folder listed again for each name not there as written). A tenth of
// the names is missing at the destination and a tenth spelled there in
// another case. Prints the median of a few runs and the ratio.
//
//   bench_copies_maj [runs]
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "EnvironnementTest.h"
#include "OutilsBanc.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {
QStringList preparer(int n)
{
    const QString c = EnvironnementTest::racineC() + QStringLiteral("/N%1").arg(n);
    const QString d = EnvironnementTest::racineD() + QStringLiteral("/N%1").arg(n);
    QDir().mkpath(c);
    QDir().mkpath(d);
    QStringList noms;
    for (int i = 0; i < n; ++i) {
        const QString nom = QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0'));
        noms << nom;
        QFile(c + u'/' + nom).open(QIODevice::WriteOnly);
        if (i % 10 == 0)
            continue;
        QFile(d + u'/' + (i % 10 == 1 ? nom.toLower() : nom)).open(QIODevice::WriteOnly);
    }
    return noms;
}

double uneParUne(const QString& source, const QString& destination, const QStringList& noms)
{
    QElapsedTimer t;
    t.start();
    qsizetype total = 0;
    for (const QString& nom : noms)
        total += versNatif(CheminWindows::joindre(source, nom)).size()
                 + versNatif(CheminWindows::joindre(destination, nom)).size();
    if (total == 0)
        std::fprintf(stderr, "nothing resolved\n");
    return double(t.nsecsElapsed()) / 1e6;
}

double ensemble(const QString& source, const QString& destination, const QStringList& noms)
{
    QElapsedTimer t;
    t.start();
    const CarteLecteurs& carte = CarteLecteurs::courante();
    const QStringList de = carte.versNatifs(source, noms);
    const QList<QFileInfo> vers = carte.infosNatives(destination, noms);
    if (de.size() != noms.size() || vers.size() != noms.size())
        std::fprintf(stderr, "wrong count\n");
    return double(t.nsecsElapsed()) / 1e6;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int essais = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 5;
    EnvironnementTest::nouveau();
    std::printf("%-8s %16s %16s %8s\n", "files", "one by one (ms)", "whole run (ms)", "ratio");
    for (int n : {1000, 3000}) {
        const QStringList noms = preparer(n);
        const QString source = QStringLiteral("C:\\N%1").arg(n);
        const QString destination = QStringLiteral("D:\\N%1").arg(n);
        QList<double> a, b;
        for (int i = 0; i < essais; ++i) {
            a << uneParUne(source, destination, noms);
            b << ensemble(source, destination, noms);
        }
        const double ma = Banc::resumer(a).mediane, mb = Banc::resumer(b).mediane;
        std::printf("%-8d %16.1f %16.1f %8.3f\n", n, ma, mb, mb / ma);
    }
    return 0;
}
