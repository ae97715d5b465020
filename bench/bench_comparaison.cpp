// The update tool's folder comparison ("Mise à jour") beside rsync's dry
// run (`rsync -ain --dry-run`), for folders of 300 to 30,000 files. Each
// source folder has a tenth of its files missing at the destination, a
// tenth spelled in another case there and a tenth newer at the source.
//
// Both sides are timed the same way, as whole processes: this program runs
// `bench_comparaison_une` (beside it), which lists the source folder as the
// tool's file list does and compares it with the destination, exactly as
// rsync lists and compares both folders; the start of each process is
// counted in on both sides. That child is built from the comparison and
// what it reads only, on Qt Core and Qt SQL (the settings the drive map
// reads), not from the programs' libraries this one links. The start alone
// (both folders empty) is printed too, and the comparison's own time inside
// this process, for reference. Prints the median of a few runs each and the
// ratio to rsync.
//
//   bench_comparaison [runs]
#include "CarteLecteurs.h"
#include "ComparaisonDossiers.h"
#include "EnvironnementTest.h"
#include "ListeFichiers.h"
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

void preparer(int n)
{
    const QString c = EnvironnementTest::racineC() + QStringLiteral("/N%1").arg(n);
    const QString d = EnvironnementTest::racineD() + QStringLiteral("/N%1").arg(n);
    QDir().mkpath(c);
    QDir().mkpath(d);
    const QDateTime t0 = QDateTime::currentDateTime().addDays(-10);
    for (int i = 0; i < n; ++i) {
        const QString nom = QStringLiteral("V%1").arg(i, 6, 10, QLatin1Char('0'));
        ecrire(c + u'/' + nom, i % 10 == 2 ? t0.addSecs(3600) : t0);
        if (i % 10 == 0)
            continue;
        ecrire(d + u'/' + (i % 10 == 1 ? nom.toLower() : nom), t0);
    }
}

// The source folder's files, in name order, as the tool's list shows them.
QStringList listeSource(const QString& source)
{
    return ListeFichiers::noms(source, QStringLiteral("*"));
}

// One run of `commande`, timed from its start to its end (ms); -1 when it failed.
double processus(const QString& commande, const QStringList& arguments, QByteArray* sortie = nullptr)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(commande, arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    const double ms = t.nsecsElapsed() / 1e6;
    if (sortie)
        *sortie = p.readAllStandardOutput().trimmed();
    return ms;
}

double nous(const QString& n, QByteArray* sortie = nullptr)
{
    return processus(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_comparaison_une"),
                     {QStringLiteral("C:\\") + n, QStringLiteral("D:\\") + n}, sortie);
}

double rsync(const QString& n)
{
    return processus(QStringLiteral("rsync"),
                     {QStringLiteral("-ain"), QStringLiteral("--dry-run"),
                      EnvironnementTest::racineC() + u'/' + n + u'/', EnvironnementTest::racineD() + u'/' + n + u'/'});
}

QString ms(double v)
{
    return v < 0 ? QStringLiteral("échec") : QString::number(v, 'f', 1);
}
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    EnvironnementTest::nouveau();
    const int essais = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    const bool avecRsync = !QStandardPaths::findExecutable(QStringLiteral("rsync")).isEmpty();
    std::printf("Comparaison de dossiers, processus entiers des deux côtés, médiane de %d essais (ms)%s\n", essais,
                avecRsync ? "" : " — rsync absent, pas de comparaison");
    std::printf("(« dans le processus » : la comparaison seule, sans le démarrage ni la lecture de la liste)\n");
    Banc::ligne(QStringLiteral("fichiers"), QStringLiteral("à copier (absents)"),
                QStringLiteral("Tavelinx / dans le processus"), QStringLiteral("rsync"), QStringLiteral("rapport"));
    {
        // The start alone: both folders empty.
        QDir().mkpath(EnvironnementTest::racineC() + QStringLiteral("/N0"));
        QDir().mkpath(EnvironnementTest::racineD() + QStringLiteral("/N0"));
        QList<double> a, b;
        for (int e = 0; e < essais; ++e) {
            a << nous(QStringLiteral("N0"));
            if (avecRsync)
                b << rsync(QStringLiteral("N0"));
        }
        const double ma = Banc::resumer(a).mediane;
        const double mb = avecRsync ? Banc::resumer(b).mediane : 0;
        Banc::ligne(QStringLiteral("0 (démarrage)"), QStringLiteral("-"), ms(ma), avecRsync ? ms(mb) : "-",
                    mb > 0 ? QString::number(ma / mb, 'f', 2) : QStringLiteral("-"));
    }
    for (const int n : {300, 1000, 3000, 30000}) {
        preparer(n);
        const QString nom = QStringLiteral("N%1").arg(n);
        const QStringList noms = listeSource(QStringLiteral("C:\\") + nom);
        QList<double> a, b, dedans;
        QByteArray resultat;
        for (int e = 0; e < essais; ++e) {
            a << nous(nom, &resultat);
            if (avecRsync)
                b << rsync(nom);
            QElapsedTimer t;
            t.start();
            ComparaisonDossiers::comparer(QStringLiteral("C:\\") + nom, QStringLiteral("D:\\") + nom, noms,
                                          CarteLecteurs::courante());
            dedans << t.nsecsElapsed() / 1e6;
        }
        const double ma = Banc::resumer(a).mediane;
        const double mb = avecRsync ? Banc::resumer(b).mediane : 0;
        const QList<QByteArray> compte = resultat.split(' ');
        Banc::ligne(QString::number(n),
                    compte.size() == 2
                        ? QStringLiteral("%1 (%2)").arg(QString::fromLatin1(compte[0]), QString::fromLatin1(compte[1]))
                        : QStringLiteral("?"),
                    ms(ma) + QStringLiteral(" / ") + ms(Banc::resumer(dedans).mediane),
                    avecRsync ? ms(mb) : QStringLiteral("-"),
                    mb > 0 ? QString::number(ma / mb, 'f', 2) : QStringLiteral("-"));
    }
    return 0;
}
