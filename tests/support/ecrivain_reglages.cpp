// ecrivain_reglages <store file> <application> <prefix> <count>
// Writes <count> keys into one shared section of the settings store, as fast
// as it can, to check that programs writing at once lose nothing.
#include "ReglagesRegistre.h"

#include <QCoreApplication>
#include <QThread>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 5)
        return 2;
    ReglagesRegistre reglages(QString::fromLocal8Bit(argv[1]), 30000);
    if (!reglages.utilisable())
        return 3;
    const QString application = QString::fromLocal8Bit(argv[2]);
    const QString prefixe = QString::fromLocal8Bit(argv[3]);
    const int nombre = QByteArray(argv[4]).toInt();
    // On a worker thread, which waits the store's whole wait: the windows'
    // thread gives up after a short wait, and this one writes as fast as it can.
    int sortie = 0;
    QThread* fil = QThread::create([&] {
        for (int i = 0; i < nombre; ++i) {
            if (!reglages.EcritReglage(application, QStringLiteral("Commun"), prefixe + QString::number(i),
                                       QString::number(i))) {
                sortie = 4;
                return;
            }
            if (!reglages.EcritReglage(application, QStringLiteral("Dernier"), QStringLiteral("Ecrivain"), prefixe)) {
                sortie = 5;
                return;
            }
        }
    });
    fil->start();
    fil->wait();
    delete fil;
    return sortie;
}
