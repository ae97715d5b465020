/*
 * Starts the designer: ExecutionProgramme runs the lambda with the application, which builds the
 * main window, ties its end to quitting, and starts it with the arguments after the program name.
 */
#include "ExecutionProgramme.h"
#include "Organisate.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    return ExecutionProgramme::executer(argc, argv, QStringLiteral("Duzovodoridu"),
                                        ExecutionProgramme::Memoire::ParDefaut, [](QApplication& app) {
                                            Organisate fenetre;
                                            // Queued, so quit runs from the event loop after the
                                            // emitting code returns.
                                            QObject::connect(&fenetre, &Organisate::programmeTermine, &app,
                                                             &QApplication::quit, Qt::QueuedConnection);
                                            // A refused start returns 0 without entering the event
                                            // loop.
                                            if (!fenetre.demarrer(app.arguments().mid(1).join(u' ')))
                                                return 0;
                                            return app.exec();
                                        });
}
