#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "Instructeur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Instructeur"));
    ControleReglages::signalerSiInutilisable();
    Instructeur fenetre;
    QObject::connect(&fenetre, &Instructeur::programmeTermine, &app, &QApplication::quit, Qt::QueuedConnection);
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
