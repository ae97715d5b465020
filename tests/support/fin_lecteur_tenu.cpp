// fin_lecteur_tenu <native remote-control file> <tenu|libre>
// Ends as the player ends: the remote-control file's last position asked
// through the link to the console, then left to finish behind the closed
// window (LienConsole::finirDerriere), the program waiting for it once no
// window is left and as its application goes. With "tenu", the shared
// writer is first held for ever, as a share that never answers holds it.
// Exit code 0.
#include "EcrivainFond.h"
#include "ExecutionProgramme.h"
#include "LienConsole.h"

#include <QApplication>
#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc < 3)
        return 2;
    const QString natif = QString::fromLocal8Bit(argv[1]);
    const bool tenu = QByteArray(argv[2]) == "tenu";
    return ExecutionProgramme::executer(
        argc, argv, QStringLiteral("Vuzaz"), ExecutionProgramme::Memoire::UneArene, [&](QApplication&) {
            LienConsole lien;
            lien.definirChemin(natif);
            if (tenu)
                EcrivainFond::commun().executer([] {
                    for (;;)
                        ::pause();
                });
            lien.ecrire({QStringLiteral("21"), QStringLiteral("V0103"), 5, QStringLiteral("V0104"), 2});
            lien.finirDerriere(EcrivainFond::attenteFinMs);
            return 0;
        });
}
