#pragma once
#include <QImage>
#include <QString>
#include <QStringList>

class QTextStream;

// The pictures of the programs' main windows that the help shows, taken
// from the programs themselves on the sample classroom (ClasseExemple,
// installed in the current tree), so that the help never shows a window
// that no longer looks like that. Each window is built offscreen on a
// 1024 x 768 screen, with every box answered "Annuler" or "Non" and
// nothing started or opened on the desktop, then grabbed once its picture
// is drawn and steady; the boxes and the launcher installed before come
// back after each capture, the screen stays 1024 x 768. The windows are
// drawn in the programs' own font (DemarrageProgramme::police), whatever
// the font of the calling process, which is given back. Runs on the
// application's thread; needs a QApplication.
namespace CapturesFenetres {
// The pictures, by file name, in the order the help shows them:
// "Duzovodoridu.png" (the designer on the sample course), "Vuzaz.png" (the
// player at the course's first view) and "Instructeur.png" (the console
// following the player there).
QStringList noms();
// The picture of that name; a null image for a name not in noms(), or a
// window that did not open or drew nothing within `attenteMs`.
QImage prendre(const QString& nom, int attenteMs = 20000);
// Every picture, written as PNG into `dossierNatif` (each file replaced
// only once whole), each window given at most 8 seconds; tells each one on
// `journal`. False when one failed.
bool enregistrer(const QString& dossierNatif, QTextStream& journal);
}
