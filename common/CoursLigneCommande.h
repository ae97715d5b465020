#pragma once
#include <QString>
#include <QStringList>

// The course file named on a program's command line: the arguments joined
// by one blank and trimmed (quotes are not removed, as Windows handed the
// whole line over). A native path is taken back to its Windows form;
// `horsLecteurs` becomes true, and the answer empty, when it lies outside
// every mapped drive.
QString CoursLigneCommande(const QStringList& arguments, bool* horsLecteurs = nullptr);
