#pragma once
#include <QString>

class ListeFichiers;
class QWidget;

// "< Supprimer": when a file is selected in the course-file list `file1`,
// sends the open course file `fichierSQD` to the desktop's trash after the
// user's confirmation, then reads the list again. The course list and the
// open file name stay as they are.
void SupprimeDeroule(ListeFichiers& file1, const QString& fichierSQD, QWidget* parent);
