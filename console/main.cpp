/*
 * Starts the instructor console. ExecutionProgramme sets up the application under "Instructeur"
 * and runs the lambda, which builds the main window, runs its loading and enters the event loop
 * unless loading already ended the program.
 */
#include "ExecutionProgramme.h"
#include "Instructeur.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return ExecutionProgramme::executer(argc, argv, QStringLiteral("Instructeur"),
                                        ExecutionProgramme::Memoire::ParDefaut, [](QApplication& app) {
                                            Instructeur fenetre;
                                            // The connection is queued so that quit runs from the
                                            // event loop after the emitter has returned.
                                            QObject::connect(&fenetre, &Instructeur::programmeTermine, &app,
                                                             &QApplication::quit, Qt::QueuedConnection);
                                            fenetre.Form_Load();
                                            // When loading already ended the program, the loop is
                                            // never entered and 0 is returned.
                                            if (fenetre.termine())
                                                return 0;
                                            return app.exec();
                                        });
}
