// The console following the player: the delay from the player's write of
// the remote-control file to the new view's text on the console's screen,
// and the console's processor use while the course stays on one view. The
// real console runs on a private X server (Xvfb, see EcranX); the file is
// written as the player writes it (replaced by a rename), at random moments
// of the console's tick; the console's screen is read back every 2 ms.
//
//   bench_suivi [number of moves, 20 by default] [idle seconds, 20 by default]
//               [console program, this build's Instructeur by default]
//
// The third argument runs another build of the console (an earlier one, to
// compare the follow delay before and after a change) on the same moves.
#include "ClasseDEssai.h"
#include "EnvironnementTest.h"
#include "FichierTelecommande.h"
#include "Programme.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace ClasseDEssai;

namespace {
// The processor time used so far by a process, in seconds.
double tempsProcesseur(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray s = f.readAll();
    // The fields after the command's name, which ends with ")".
    const QList<QByteArray> champs = s.mid(s.lastIndexOf(')') + 2).split(' ');
    if (champs.size() < 13)
        return -1;
    return double(champs[11].toLongLong() + champs[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
}

void placer(int vue)
{
    FichierTelecommande::ecrire(teleInst, {"21", nomVue(vue), NombreVues,
                                           vue < NombreVues ? nomVue(vue + 1) : QString(), vue - 1});
}

// Waits until the console shows the text of `vue`; the milliseconds taken,
// or -1 after 10 s.
qint64 attendreTexte(const EcranX& x, int vue, const QElapsedTimer& depuis)
{
    while (depuis.elapsed() < 10000) {
        if (pixels(x.capture(1), couleurTexte(vue)) >= 300)
            return depuis.elapsed();
        QThread::msleep(2);
    }
    return -1;
}
}

int main(int argc, char* argv[])
{
    EnvironnementTest::preparer();
    QApplication app(argc, argv);
    const int deplacements = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int repos = argc > 2 ? std::max(1, atoi(argv[2])) : 20;
    const QString programme = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("Instructeur");
    const auto x = ClasseDEssai::classeSurEcranX();
    if (!x)
        return 1;
    placer(1);
    Programme console(*x, 1, programme);
    // Measured, not tested: however the run ends, the console is ended here.
    const std::unique_ptr<Programme, void (*)(Programme*)> fin(&console, [](Programme* q) { q->tuer(); });
    if (!console.demarre())
        return 1;
    QElapsedTimer debut;
    debut.start();
    if (attendreTexte(*x, 1, debut) < 0) {
        std::fprintf(stderr, "la console ne montre pas la première vue\n");
        return 1;
    }
    QThread::msleep(1000);

    QList<qint64> delais;
    QRandomGenerator hasard(42);
    int vue = 1;
    for (int i = 0; i < deplacements; ++i) {
        QThread::msleep(200 + hasard.bounded(600));
        vue = vue % NombreVues + 1;
        QElapsedTimer t;
        t.start();
        placer(vue);
        const qint64 d = attendreTexte(*x, vue, t);
        if (d < 0) {
            std::fprintf(stderr, "vue %d jamais montrée\n", vue);
            return 1;
        }
        delais << d;
    }
    std::sort(delais.begin(), delais.end());
    double somme = 0;
    for (qint64 d : delais)
        somme += double(d);
    const auto centile = [&delais](int c) { return delais[std::min(delais.size() - 1, delais.size() * c / 100)]; };
    std::printf("Délai écriture du fichier -> texte à l'écran, %d déplacements : moyenne %.0f ms, médiane %lld ms, "
                "90e centile %lld ms, minimum %lld ms, maximum %lld ms\n",
                int(delais.size()), somme / double(delais.size()), centile(50), centile(90), delais.first(),
                delais.last());

    // The course stays on one view.
    QThread::msleep(1000);
    const double avant = tempsProcesseur(console.pid());
    QElapsedTimer t;
    t.start();
    QThread::sleep(static_cast<unsigned long>(repos));
    const double apres = tempsProcesseur(console.pid());
    const double secondes = double(t.elapsed()) / 1000.0;
    std::printf("Console au repos sur une vue pendant %.0f s : %.2f s de processeur, soit %.2f %% d'un cœur\n",
                secondes, apres - avant, 100.0 * (apres - avant) / secondes);

    // The player not running: the console says so at every tick.
    QFile::remove(FichierTelecommande::natif(teleInst));
    QThread::msleep(1000);
    const double avant2 = tempsProcesseur(console.pid());
    t.restart();
    QThread::sleep(static_cast<unsigned long>(repos));
    const double apres2 = tempsProcesseur(console.pid());
    std::printf("Console sans lecteur pendant %.0f s : %.2f s de processeur, soit %.2f %% d'un cœur\n",
                double(t.elapsed()) / 1000.0, apres2 - avant2,
                100.0 * (apres2 - avant2) / (double(t.elapsed()) / 1000.0));
    return 0;
}
