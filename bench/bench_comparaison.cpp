// The update tool's folder comparison ("Mise à jour") beside rsync's dry
// run (`rsync -ain --dry-run`, started as a process, its start counted in),
// for folders of 300 to 30,000 files. Each source folder has a tenth of
// its files missing at the destination, a tenth spelled in another case
// there and a tenth newer at the source. Prints the median of a few runs
// each and the ratio to rsync.
//
//   bench_comparaison [runs]
#include "CarteLecteurs.h"
#include "ComparaisonDossiers.h"
#include "EnvironnementTest.h"
#include "OutilsBanc.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdio>

namespace {
void ecrire(const QString& chemin, const QDateTime& date)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly) || f.write("vue") < 0 || !f.flush()
        || !f.setFileTime(date, QFileDevice::FileModificationTime))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
}

QStringList preparer(int n)
{
    const QString c = EnvironnementTest::racineC() + QStringLiteral("/N%1").arg(n);
    const QString d = EnvironnementTest::racineD() + QStringLiteral("/N%1").arg(n);
    QDir().mkpath(c);
    QDir().mkpath(d);
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-10);
    QStringList noms;
    for (int i = 0; i < n; ++i) {
        const QString nom = QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0'));
        noms << nom;
        ecrire(c + u'/' + nom, i % 10 == 2 ? t0.addSecs(3600) : t0);
        if (i % 10 == 0)
            continue;
        ecrire(d + u'/' + (i % 10 == 1 ? nom.toLower() : nom), t0);
    }
    return noms;
}

double rsync(int n)
{
    const QString c = EnvironnementTest::racineC() + QStringLiteral("/N%1/").arg(n);
    const QString d = EnvironnementTest::racineD() + QStringLiteral("/N%1/").arg(n);
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("rsync"), {QStringLiteral("-ain"), QStringLiteral("--dry-run"), c, d});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    EnvironnementTest::nouveau();
    const int essais = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool avecRsync = !QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty();
    std::printf("Comparaison de dossiers, médiane de %d essais (ms)%s\n", essais,
                avecRsync ? "" : " — rsync absent, pas de comparaison");
    Banc::ligne(QStringLiteral("fichiers"), QStringLiteral("à copier (absents)"), QStringLiteral("Tavelinx"),
                QStringLiteral("rsync"), QStringLiteral("rapport"));
    for (const int n : {300, 1000, 3000, 30000}) {
        const QStringList noms = preparer(n);
        QList<double> nous, eux;
        ComparaisonDossiers::Resultat r;
        for (int e = 0; e < essais; ++e) {
            QElapsedTimer t;
            t.start();
            r = ComparaisonDossiers::comparer(QStringLiteral("C:\\N%1").arg(n), QStringLiteral("D:\\N%1").arg(n), noms,
                                              CarteLecteurs::courante());
            nous << t.nsecsElapsed() / 1e6;
            if (avecRsync)
                eux << rsync(n);
        }
        const double a = Banc::resumer(nous).mediane;
        const double b = avecRsync ? Banc::resumer(eux).mediane : 0;
        Banc::ligne(QString::number(n), QStringLiteral("%1 (%2)").arg(r.noms.size()).arg(r.absents),
                    QString::number(a, 'f', 1), avecRsync ? QString::number(b, 'f', 1) : QStringLiteral("-"),
                    b > 0 ? QString::number(a / b, 'f', 2) : QStringLiteral("-"));
    }
    return 0;
}
