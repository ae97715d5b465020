// FTP speed on loopback: a large file downloaded and uploaded through the
// programs' server worker (EchangesServeur) beside the curl command line,
// on the same server (the tests' pyftpdlib on 127.0.0.1) and file.
//
// Like is compared with like, twice, each side uploading the same local
// file over a file of its own that the previous run left:
// - whole processes: each transfer, ours and curl's, a process started for
//   it (this program started again with --une, which opens its own worker,
//   connects, transfers and quits), timed from its start to its end. This
//   program loads the whole Qt stack (widgets, ICU...) at its start, which
//   curl does not: that start shows in these figures;
// - the work alone: ours from the command to a new worker (connection,
//   login, transfer, and for an upload the rename that puts the copy in
//   place) to its result, inside this process; curl's as it reports it
//   itself (-w %{time_total}: connection, login, transfer).
// The time of the transfer alone, in a worker already connected, is shown
// apart. Each figure is the median of the runs, with the fastest and the
// slowest.
//
//   bench_ftp [megabytes, 200 by default] [runs, 5 by default]
#include "EchangesServeur.h"
#include "EnvironnementTest.h"
#include "ServeurBoucle.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
const QString utilisateur = QStringLiteral("banc");
const QString motDePasse = QStringLiteral("banc-essai");

void creer(const QString& chemin, qint64 octets)
{
    QFile f(chemin);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QByteArray bloc(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < bloc.size(); ++i)
        bloc[i] = char(i * 131 + 7);
    for (qint64 fait = 0; fait < octets; fait += bloc.size())
        f.write(bloc.constData(), std::min<qint64>(bloc.size(), octets - fait));
}

// Seconds for one command of the worker, -1 on failure.
double parLeTravailleur(EchangesServeur& e, bool envoi, const QString& local, const QString& distant)
{
    QSignalSpy fin(&e, &EchangesServeur::termine);
    QElapsedTimer t;
    t.start();
    if (envoi)
        e.envoyer(local, distant);
    else
        e.recevoir(distant, local);
    if (!fin.wait(600000))
        return -1;
    const double s = double(t.nsecsElapsed()) / 1e9;
    return fin.at(0).at(0).value<EchangesServeur::Resultat>().reussi ? s : -1;
}

// Seconds for the curl command line, -1 on failure: the whole process, or
// the work alone as curl reports it (`travailSeul`).
double parCurl(int port, bool envoi, const QString& local, const QString& distant, double* travailSeul = nullptr)
{
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/%2").arg(port).arg(distant);
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--user"),
                          utilisateur + u':' + motDePasse};
    if (envoi)
        arguments << QStringLiteral("-T") << local << url;
    else
        arguments << QStringLiteral("-o") << local << url;
    arguments << QStringLiteral("-w") << QStringLiteral("%{time_total}");
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("curl"), arguments);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    const double total = double(t.nsecsElapsed()) / 1e9;
    if (travailSeul) {
        bool lu = false;
        *travailSeul = QString::fromLatin1(p.readAllStandardOutput()).trimmed().replace(u',', u'.').toDouble(&lu);
        if (!lu)
            *travailSeul = -1;
    }
    return total;
}

// Seconds for a new worker of this process to connect and do one transfer.
double parUnNouveauTravailleur(const EchangesServeur::Compte& compte, bool envoi, const QString& local,
                               const QString& distant)
{
    QElapsedTimer t;
    t.start();
    EchangesServeur e(compte);
    const double s = parLeTravailleur(e, envoi, local, distant);
    return s < 0 ? -1 : double(t.nsecsElapsed()) / 1e9;
}

struct Serie {
    QList<double> secondes;
    int echecs = 0;
    void garder(double s)
    {
        if (s < 0)
            ++echecs;
        else
            secondes << s;
    }
};

void ligne(const char* quoi, Serie serie, qint64 octets)
{
    if (serie.secondes.isEmpty()) {
        std::printf("%-40s échec\n", quoi);
        return;
    }
    std::sort(serie.secondes.begin(), serie.secondes.end());
    const double mediane = serie.secondes[serie.secondes.size() / 2];
    std::printf("%-40s %6.2f s (%.2f à %.2f)  %7.1f Mo/s%s\n", quoi, mediane, serie.secondes.first(),
                serie.secondes.last(), double(octets) / mediane / 1e6, serie.echecs ? "  (des échecs)" : "");
}

// This program started again for one transfer; seconds from its start to
// its end, -1 on failure. The password goes through the environment.
double parUnProcessus(const QString& hote, bool envoi, const QString& local, const QString& distant)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BANC_FTP_MOT_DE_PASSE"), motDePasse);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer t;
    t.start();
    p.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--une"), hote, envoi ? QStringLiteral("envoi") : QStringLiteral("reception"), local, distant});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return -1;
    return double(t.nsecsElapsed()) / 1e9;
}

// The child of parUnProcessus: one transfer through a worker of its own.
int une(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (a.size() < 6)
        return 2;
    EchangesServeur::Compte compte;
    compte.hote = a[2];
    compte.utilisateur = utilisateur;
    compte.motDePasse = qEnvironmentVariable("BANC_FTP_MOT_DE_PASSE");
    EchangesServeur e(compte);
    return parLeTravailleur(e, a[3] == QStringLiteral("envoi"), a[4], a[5]) < 0 ? 1 : 0;
}
}

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--une")
        return une(argc, argv);
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    const qint64 megaoctets = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const int essais = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 5;
    const qint64 octets = megaoctets * 1000 * 1000;

    QTemporaryDir site;
    QTemporaryDir local;
    creer(site.filePath(QStringLiteral("gros.bin")), octets);
    creer(local.filePath(QStringLiteral("envoi.bin")), octets);
    const auto serveur = ServeurBoucle::ftp(site.path(), utilisateur, motDePasse);
    if (!serveur) {
        std::fprintf(stderr, "pas de serveur FTP de test\n");
        return 1;
    }
    EchangesServeur::Compte compte;
    compte.hote = serveur->hote();
    compte.utilisateur = utilisateur;
    compte.motDePasse = motDePasse;
    EchangesServeur e(compte);

    const QString envoi = local.filePath(QStringLiteral("envoi.bin"));
    Serie series[10];
    for (int i = 0; i < essais; ++i) {
        // The order alternates, so that neither side always follows the other.
        const auto processus = [&] {
            series[0].garder(parUnProcessus(serveur->hote(), false, local.filePath(QStringLiteral("recu.bin")),
                                            QStringLiteral("/gros.bin")));
            series[2].garder(parUnProcessus(serveur->hote(), true, envoi, QStringLiteral("/envoi.bin")));
        };
        const auto curl = [&] {
            double seul = -1;
            series[1].garder(parCurl(serveur->port(), false, local.filePath(QStringLiteral("curl.bin")),
                                     QStringLiteral("gros.bin"), &seul));
            series[7].garder(seul);
            series[3].garder(parCurl(serveur->port(), true, envoi, QStringLiteral("envoi-curl.bin"), &seul));
            series[9].garder(seul);
        };
        const auto travail = [&] {
            series[6].garder(parUnNouveauTravailleur(compte, false, local.filePath(QStringLiteral("recu.bin")),
                                                     QStringLiteral("/gros.bin")));
            series[8].garder(parUnNouveauTravailleur(compte, true, envoi, QStringLiteral("/envoi.bin")));
        };
        if (i % 2) {
            curl();
            processus();
            travail();
        } else {
            travail();
            processus();
            curl();
        }
        series[4].garder(
            parLeTravailleur(e, false, local.filePath(QStringLiteral("recu.bin")), QStringLiteral("/gros.bin")));
        series[5].garder(parLeTravailleur(e, true, envoi, QStringLiteral("/envoi.bin")));
    }
    std::printf("%lld Mo sur 127.0.0.1, médiane de %d essais (le plus rapide à le plus lent)\n",
                static_cast<long long>(megaoctets), essais);
    std::printf("Processus entiers, du lancement à la fin :\n");
    ligne("  réception, EchangesServeur", series[0], octets);
    ligne("  réception, curl", series[1], octets);
    ligne("  envoi, EchangesServeur", series[2], octets);
    ligne("  envoi, curl", series[3], octets);
    const auto rapport = [](const Serie& a, const Serie& b) {
        if (a.secondes.isEmpty() || b.secondes.isEmpty())
            return 0.0;
        auto x = a.secondes, y = b.secondes;
        std::sort(x.begin(), x.end());
        std::sort(y.begin(), y.end());
        return x[x.size() / 2] / y[y.size() / 2];
    };
    std::printf("  rapport au temps de curl : réception %.2f, envoi %.2f\n", rapport(series[0], series[1]),
                rapport(series[2], series[3]));
    std::printf("Travail seul (connexion, transfert ; pour l'envoi, la mise en place) :\n");
    ligne("  réception, EchangesServeur", series[6], octets);
    ligne("  réception, curl (-w time_total)", series[7], octets);
    ligne("  envoi, EchangesServeur", series[8], octets);
    ligne("  envoi, curl (-w time_total)", series[9], octets);
    std::printf("  rapport au temps de curl : réception %.2f, envoi %.2f\n", rapport(series[6], series[7]),
                rapport(series[8], series[9]));
    std::printf("Transfert seul, travailleur déjà connecté dans ce processus :\n");
    ligne("  réception, EchangesServeur", series[4], octets);
    ligne("  envoi, EchangesServeur", series[5], octets);
    return 0;
}
