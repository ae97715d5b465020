// ecrans_abandonnes xvfb|xvnc
// Starts the X server of a test (EcranX's Xvfb or BureauVnc's Xvnc), prints
// its process number, then waits to be killed as a crashed test is: the
// server must not outlive it. Prints "absent <why>" when that server cannot
// start on this machine.
#include "BureauVnc.h"
#include "EcranX.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QByteArray genre(argv[1]);
    QString erreur;
    qint64 pid = 0;
    std::unique_ptr<EcranX> x;
    std::unique_ptr<BureauVnc> vnc;
    if (genre == "xvfb") {
        x = EcranX::demarrer(&erreur);
        pid = x ? x->pidServeur() : 0;
    } else if (genre == "xvnc") {
        vnc = BureauVnc::demarrer(&erreur);
        pid = vnc ? vnc->pidServeur() : 0;
    } else {
        return 2;
    }
    if (pid <= 0)
        std::printf("absent %s\n", erreur.toLocal8Bit().constData());
    else
        std::printf("%lld\n", static_cast<long long>(pid));
    std::fflush(stdout);
    for (;;)
        ::pause();
}
