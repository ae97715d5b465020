// fin_console_tenue <native remote-control file> <native text base> <libre|suivi|base>
// Ends as the console ends: its window goes while the follow-up's worker
// reads the remote-control file (SuiviTelecommande, destroyed with the
// window), and its text base is closed behind the window
// (ControleDonnees::fermerDerriere); the program waits for both once no
// window is left. With "suivi", the follow-up's lookup of the file is held
// for ever, as a share that never answers holds it; with "base", the base's
// close. Exit code 0; 3 when the base could not be opened.
#include "ConnexionBase.h"
#include "ControleDonnees.h"
#include "ExecutionProgramme.h"
#include "FichierTelecommande.h"
#include "SuiviTelecommande.h"

#include <QApplication>
#include <QTimer>

#include <atomic>
#include <memory>
#include <unistd.h>

namespace {
std::atomic<bool> passe{false};

void tenirPourToujours(const QString&)
{
    passe = true;
    for (;;)
        ::pause();
}
}

int main(int argc, char* argv[])
{
    if (argc < 4)
        return 2;
    const QString telecommande = QString::fromLocal8Bit(argv[1]);
    const QString base = QString::fromLocal8Bit(argv[2]);
    const QByteArray mode = argv[3];
    return ExecutionProgramme::executer(
        argc, argv, QStringLiteral("Instructeur"), ExecutionProgramme::Memoire::ParDefaut, [&](QApplication& app) {
            if (mode == "suivi")
                FichierTelecommande::Passage::fixer(tenirPourToujours);
            else
                FichierTelecommande::Passage::fixer([](const QString&) { passe = true; });
            if (mode == "base")
                ConnexionBase::Passage::fixer(tenirPourToujours);
            ControleDonnees donnees(BaseTexte::Acces::LectureSeule);
            donnees.setNomBase(base);
            if (!donnees.baseUtilisable())
                return 3;
            auto suivi = std::make_unique<SuiviTelecommande>();
            suivi->setTeleInst(telecommande);
            // Once the follow-up's worker has reached the file, the window
            // goes.
            QTimer attente;
            QObject::connect(&attente, &QTimer::timeout, &app, [&] {
                if (!passe)
                    return;
                attente.stop();
                suivi.reset();
                donnees.fermerDerriere();
                app.quit();
            });
            attente.start(10);
            return app.exec();
        });
}
