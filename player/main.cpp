/*
 * Starts the player under the program name Vuzaz and runs its main window's event loop.
 */
#include "ExecutionProgramme.h"
#include "MonLatte.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The views and photos are decoded on threads of their own (DecodeurVues).
    return ExecutionProgramme::executer(argc, argv, QStringLiteral("Vuzaz"), ExecutionProgramme::Memoire::UneArene,
                                        [](QApplication& app) {
                                            // The window gets the command-line arguments minus the
                                            // program's own name.
                                            MonLatte fenetre(QCoreApplication::arguments().mid(1));
                                            fenetre.Form_Load();
                                            // Form_Load can end the player itself, and then the
                                            // event loop is skipped and the program exits with 0.
                                            if (fenetre.termine())
                                                return 0;
                                            return app.exec();
                                        });
}
