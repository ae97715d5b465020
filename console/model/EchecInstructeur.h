#pragma once
#include <QString>

// What made a start-up step or a command of the console fail, and the box
// that tells it, without a window: the number the console branches on
// (340: no such user entry, 53: a file or folder not found, else the text
// database's number) and the description shown.
struct EchecInstructeur {
    int numero = 0;
    QString description;

    struct Boite {
        QString texte;
        QString titre;
    };
    // The box's text and title; `dossierConsole` is the console's folder
    // (Windows form), named when it is missing.
    Boite boite(const QString& dossierConsole) const;
};
