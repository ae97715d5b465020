#include "ControleReglages.h"
#include "DemarrageProgramme.h"
#include "Organisate.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    DemarrageProgramme::preparer(app, QStringLiteral("Duzovodoridu"));
    ControleReglages::signalerSiInutilisable();
    Organisate fenetre;
    QObject::connect(&fenetre, &Organisate::programmeTermine, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!fenetre.demarrer(app.arguments().mid(1).join(u' ')))
        return 0;
    return app.exec();
}
