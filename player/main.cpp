#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "MonLatte.h"
#include "TravauxOrphelins.h"

#include <QApplication>

namespace {
// The program's window, from its opening to its end.
int executer(QApplication& app)
{
    MonLatte fenetre(QCoreApplication::arguments().mid(1));
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Vuzaz"));
    ControleReglages::signalerSiInutilisable();
    const int code = executer(app);
    // The work its windows left running ends before the application does.
    TravauxOrphelins::attendreTous();
    return code;
}
