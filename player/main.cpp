#include "ControleReglages.h"
#include "MonLatte.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuzaz"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vuzaz"));
    ControleReglages::signalerSiInutilisable();
    MonLatte fenetre(QCoreApplication::arguments().mid(1));
    fenetre.Form_Load();
    if (fenetre.termine())
        return 0;
    return app.exec();
}
