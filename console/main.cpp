#include "ControleReglages.h"
#include "Instructeur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Instructeur"));
    QApplication::setApplicationDisplayName(QStringLiteral("Instructeur"));
    ControleReglages::signalerSiInutilisable();
    Instructeur fenetre;
    fenetre.show();
    return app.exec();
}
