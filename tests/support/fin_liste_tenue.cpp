// fin_liste_tenue <native list file> <tenu|libre>
// Ends as a program ends right after the trainer saved a timing list: the
// list asked of the writer of the trainer's own files, then the application
// goes. With "tenu", that writer is held for ever first, as a share that
// never answers holds it. Exit code 0.
#include "EcrituresFormateur.h"

#include <QCoreApplication>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    QCoreApplication application(argc, argv);
    const QString natif = QString::fromLocal8Bit(argv[1]);
    if (QByteArray(argv[2]) == "tenu")
        EcrituresFormateur::Passage::fixer([](const QString&) {
            for (;;)
                ::pause();
        });
    EcrituresFormateur::ecrire(natif, QStringLiteral("C:\\Listes\\Moteur.LST"),
                               {QStringLiteral("Moteur"), QStringLiteral("21 ... 12")}, {});
    return 0;
}
