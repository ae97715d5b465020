#include "ControleReglages.h"
#include "Organisate.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Duzovodoridu"));
    QApplication::setApplicationDisplayName(QStringLiteral("Duzovodoridu"));
    ControleReglages::signalerSiInutilisable();
    Organisate fenetre;
    fenetre.show();
    return app.exec();
}
