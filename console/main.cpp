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
    QObject::connect(&fenetre, &Instructeur::programmeTermine, &app, &QApplication::quit, Qt::QueuedConnection);
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
