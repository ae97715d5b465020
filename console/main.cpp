#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "Instructeur.h"
#include "TravauxOrphelins.h"

#include <QApplication>

namespace {
// The program's window, from its opening to its end.
int executer(QApplication& app)
{
    Instructeur fenetre;
    QObject::connect(&fenetre, &Instructeur::programmeTermine, &app, &QApplication::quit, Qt::QueuedConnection);
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Instructeur"));
    ControleReglages::signalerSiInutilisable();
    const int code = executer(app);
    // The work its windows left running ends before the application does.
    TravauxOrphelins::attendreTous();
    return code;
}
