#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "MonLatte.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Vuzaz"));
    ControleReglages::signalerSiInutilisable();
    MonLatte fenetre(QCoreApplication::arguments().mid(1));
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
