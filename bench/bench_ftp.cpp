// FTP speed on loopback: a large file downloaded and uploaded through the
// programs' server worker (EchangesServeur), beside the curl command line
// on the same server and file. The server is the tests' pyftpdlib on
// 127.0.0.1; each transfer runs a few times and the best run counts, as the
// machine is shared.
//
//   bench_ftp [megabytes, 200 by default] [runs, 3 by default]
#include "EchangesServeur.h"
#include "EnvironnementTest.h"
#include "ServeurBoucle.h"

#include <QApplication>
#include <QElapsedTimer>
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

// Seconds for the curl command line, -1 on failure.
double parCurl(int port, bool envoi, const QString& local, const QString& distant)
{
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/%2").arg(port).arg(distant);
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("-S"), QStringLiteral("--user"),
                          utilisateur + u':' + motDePasse};
    if (envoi)
        arguments << QStringLiteral("-T") << local << url;
    else
        arguments << QStringLiteral("-o") << local << url;
    QElapsedTimer t;
    t.start();
    const int code = QProcess::execute(QStringLiteral("curl"), arguments);
    return code == 0 ? double(t.nsecsElapsed()) / 1e9 : -1;
}

void ligne(const char* quoi, double secondes, qint64 octets)
{
    if (secondes <= 0)
        std::printf("%-34s échec\n", quoi);
    else
        std::printf("%-34s %7.2f s  %7.1f Mo/s\n", quoi, secondes, double(octets) / secondes / 1e6);
}
}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    const qint64 megaoctets = argc > 1 ? QByteArray(argv[1]).toLongLong() : 200;
    const int essais = argc > 2 ? std::max(1, QByteArray(argv[2]).toInt()) : 3;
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

    double meilleur[4] = {1e9, 1e9, 1e9, 1e9};
    const auto garder = [](double& m, double s) { m = s < 0 ? (m == 1e9 ? -1 : m) : std::min(m, s); };
    for (int i = 0; i < essais; ++i) {
        garder(meilleur[0], parLeTravailleur(e, false, local.filePath(QStringLiteral("recu.bin")), QStringLiteral("/gros.bin")));
        garder(meilleur[1], parCurl(serveur->port(), false, local.filePath(QStringLiteral("curl.bin")), QStringLiteral("gros.bin")));
        garder(meilleur[2], parLeTravailleur(e, true, local.filePath(QStringLiteral("envoi.bin")), QStringLiteral("/envoi.bin")));
        garder(meilleur[3], parCurl(serveur->port(), true, local.filePath(QStringLiteral("envoi.bin")), QStringLiteral("envoi-curl.bin")));
    }
    std::printf("%lld Mo sur 127.0.0.1, meilleur de %d essais\n", static_cast<long long>(megaoctets), essais);
    ligne("réception, EchangesServeur", meilleur[0], octets);
    ligne("réception, curl", meilleur[1], octets);
    ligne("envoi, EchangesServeur", meilleur[2], octets);
    ligne("envoi, curl", meilleur[3], octets);
    return 0;
}
