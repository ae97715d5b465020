#pragma once
#include <QString>
#include <QStringList>

// What the printing and preview windows take from the designer's main
// window when they open, as plain values: they read it and never change it.
struct ContexteConcepteur {
    QString fichierSQD;   // the course file open in the designer; empty when none
    QString dossierCours; // the folder of the designer's course-file list
    QString fichierCours; // the course file selected in that list; empty when none
    QString dossierVues;  // the views folder of the open course
    QStringList entrees;  // the entries of the open course, in course order
    QString db;           // the designer's text database
};
