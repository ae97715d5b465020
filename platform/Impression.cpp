/*
 * Chooses where a print job goes and runs plain-text jobs. dossierPdf takes the folder from the
 * environment, then the setting. imprimante builds either an ImprimantePdf with bounded margins or
 * a high-resolution system printer. imprimeTexte prints through it, checks the printer's error
 * state and, for a PDF, removes a file left empty.
 */
#include "Impression.h"
#include "ImprimantePdf.h"
#include "ReglagesRegistre.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace Impression {

namespace {
// The job's name as a file name: letters, digits, '-' and '_' kept, any
// other character made '_'.
QString baseFichier(const QString& travail)
{
    QString base = travail;
    for (QChar& c : base)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    // An empty job name gives the base "impression", so the first file reads
    // "impression-0001.pdf".
    if (base.isEmpty())
        base = QStringLiteral("impression");
    return base;
}
}

QString dossierPdf()
{
    // The variable wins over the setting whenever it is not empty.
    const QString variable = qEnvironmentVariable("TAVELINX_PRINT_DIR");
    if (!variable.isEmpty())
        return variable;
    return ReglagesRegistre::courant().LitReglage(QStringLiteral("Plateforme"), QStringLiteral("Impression"),
                                                  QStringLiteral("Dossier"));
}

bool disponible()
{
    return !dossierPdf().isEmpty() || !QPrinterInfo::defaultPrinter().isNull()
        || !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::unique_ptr<QPrinter> imprimante(const QString& travail, QString* erreur, QString* fichier)
{
    const QString dossier = dossierPdf();
    if (!dossier.isEmpty()) {
        QString chemin;
        std::unique_ptr<ImprimantePdf> p = ImprimantePdf::creer(dossier, baseFichier(travail), &chemin);
        if (!p) {
            if (erreur)
                *erreur = QStringLiteral("Impossible d'écrire l'impression dans le dossier %1.").arg(dossier);
            return nullptr;
        }
        // The printable area of the printer the file is meant for: the
        // setting when it holds one, else a border every office printer
        // prints within.
        bool lue = false;
        double marge = ReglagesRegistre::courant()
                           .LitReglage(QStringLiteral("Plateforme"), QStringLiteral("Impression"),
                                       QStringLiteral("Marges"))
                           .toDouble(&lue);
        // An unreadable, negative or over-50 setting falls back to margePdfParDefaut: "12.5" gives
        // 12.5 mm on each side, "60" gives 10 mm.
        if (!lue || marge < 0 || marge > 50)
            marge = margePdfParDefaut;
        p->setPageMargins(QMarginsF(marge, marge, marge, marge), QPageLayout::Millimeter);
        p->setDocName(travail);
        if (fichier)
            *fichier = chemin;
        // Ownership passes up as a plain QPrinter; pdfVide and retirerPdf find the PDF side again
        // by dynamic_cast.
        return std::unique_ptr<QPrinter>(std::move(p));
    }
    // Without a folder, a job needs a default printer or at least one named printer.
    if (!disponible()) {
        if (erreur)
            *erreur = QStringLiteral("Pas d'imprimante disponible");
        return nullptr;
    }
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(travail);
    return p;
}

bool pdfVide(const QPrinter& imprimante)
{
    const auto* pdf = dynamic_cast<const ImprimantePdf*>(&imprimante);
    return pdf && pdf->taille() <= 0;
}

void retirerPdf(QPrinter& imprimante)
{
    if (auto* pdf = dynamic_cast<ImprimantePdf*>(&imprimante))
        pdf->retirer();
}

Resultat imprimeTexte(const QString& texte, const QString& travail, QPageLayout::Orientation orientation,
                      QString* erreur, QString* fichier)
{
    QString chemin;
    // Read before the job, so that a missing printer means PasDImprimante only when no folder is
    // named; a folder that cannot take a file is an Echec.
    const bool versPdf = !dossierPdf().isEmpty();
    std::unique_ptr<QPrinter> p = imprimante(travail, erreur, &chemin);
    if (!p)
        return versPdf ? Resultat::Echec : Resultat::PasDImprimante;
    p->setPageOrientation(orientation);
    QTextDocument document;
    document.setPlainText(texte);
    document.print(p.get());
    if (p->printerState() == QPrinter::Error) {
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » a échoué.").arg(travail);
        return Resultat::Echec;
    }
    // An empty PDF file is taken out of the folder before the failure is told, so no empty job
    // file stays.
    if (versPdf && pdfVide(*p)) {
        retirerPdf(*p);
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » n'a rien écrit.").arg(travail);
        return Resultat::Echec;
    }
    // Set only for a job that printed; chemin stays empty for a system printer.
    if (fichier)
        *fichier = chemin;
    return Resultat::Imprime;
}

}
