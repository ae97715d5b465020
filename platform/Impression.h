#pragma once
#include <QPageLayout>
#include <QString>
#include <memory>

class QPrinter;

// Print jobs: on the default printer, or, when a folder is named for it,
// each job into a PDF file of its own in that folder instead: the
// environment variable TAVELINX_PRINT_DIR (tests), else the setting
// Plateforme/Impression/Dossier. Files are named after the job, numbered
// so that no job ever replaces another's file; each job is written into
// the file made for it, never through its name again (ImprimantePdf): in
// a folder other users may write, nothing else is ever written. Their
// pages keep the margins of Plateforme/Impression/Marges (millimetres on
// each side, 0 to 50) when set, so that a file meant for a printer has its
// printable area; otherwise margePdfParDefaut, which every office printer
// prints within. Every print draws inside those margins.
namespace Impression {

// The margin on each side of a PDF page, in millimetres, when the setting
// names none.
inline constexpr double margePdfParDefaut = 10.0;

// The folder that receives the jobs as PDF files; empty for the printer.
QString dossierPdf();

// Whether a job can be printed at all: a PDF folder is named, or the
// system knows a printer.
bool disponible();

// A printer ready for one job named `travail`, or none when there is no
// printer (`erreur` says why). With a PDF folder, `fichier` gets the file
// the job will be written to.
std::unique_ptr<QPrinter> imprimante(const QString& travail, QString* erreur = nullptr,
                                     QString* fichier = nullptr);

// For a job printed on `imprimante` into a PDF file, once its painter has
// ended: whether the file made for it holds nothing. False for a printer.
bool pdfVide(const QPrinter& imprimante);
// Removes the PDF file made for the job on `imprimante` from its folder
// (a job that failed); nothing for a printer.
void retirerPdf(QPrinter& imprimante);

enum class Resultat { Imprime, PasDImprimante, Echec };
// Prints a plain text in one piece, in the given orientation; the pages
// break where the text fills them.
Resultat imprimeTexte(const QString& texte, const QString& travail, QPageLayout::Orientation orientation,
                      QString* erreur = nullptr, QString* fichier = nullptr);
}
