#pragma once
#include <QString>

// Finding and checking the help of a program. The help is HTML in the
// program folder: the program's own page ("<programme>.htm" or ".html",
// the name compared without regard to case) when the folder holds one,
// else the first file matching "*.htm" or "*.html" in the folder's order
// (names compared without regard to case). Paths are native.
namespace FichierAide {
// The help file chosen in `dossier` for `programme`; empty when the folder
// holds none.
QString trouver(const QString& dossier, const QString& programme);
// True when the file can be read and its beginning is an HTML document
// (after an optional byte-order mark and blanks, a tag, and an "<html" tag
// within the first 4 KiB).
bool estHtml(const QString& chemin);
}
