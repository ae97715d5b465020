#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "Organisate.h"
#include "TravauxOrphelins.h"

#include <QApplication>

namespace {
// The program's window, from its opening to its end.
int executer(QApplication& app)
{
    Organisate fenetre;
    QObject::connect(&fenetre, &Organisate::programmeTermine, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!fenetre.demarrer(app.arguments().mid(1).join(u' ')))
        return 0;
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Duzovodoridu"));
    ControleReglages::signalerSiInutilisable();
    const int code = executer(app);
    // The work its windows left running ends before the application does.
    TravauxOrphelins::attendreTous();
    return code;
}
