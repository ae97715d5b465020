#include "Impression.h"
#include "ReglagesRegistre.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

namespace Impression {

namespace {
// A new empty file of the folder named after the job; empty when none
// can be made.
QString nouveauFichier(const QString& dossier, const QString& travail)
{
    QString base = travail;
    for (QChar& c : base)
        if (!c.isLetterOrNumber() && c != u'-' && c != u'_')
            c = u'_';
    if (base.isEmpty())
        base = QStringLiteral("impression");
    if (!QDir().mkpath(dossier))
        return QString();
    for (int n = 1; n < 100000; ++n) {
        const QString chemin = QDir(dossier).filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n, 4, 10, QChar(u'0')));
        QFile f(chemin);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return chemin;
        if (!f.exists())
            return QString();
    }
    return QString();
}
}

QString dossierPdf()
{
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
        const QString chemin = nouveauFichier(dossier, travail);
        if (chemin.isEmpty()) {
            if (erreur)
                *erreur = QStringLiteral("Impossible d'écrire l'impression dans le dossier %1.").arg(dossier);
            return nullptr;
        }
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(chemin);
        // The printable area of the printer the file is meant for: the
        // setting when it holds one, else a border every office printer
        // prints within.
        bool lue = false;
        double marge = ReglagesRegistre::courant()
                           .LitReglage(QStringLiteral("Plateforme"), QStringLiteral("Impression"),
                                       QStringLiteral("Marges"))
                           .toDouble(&lue);
        if (!lue || marge < 0 || marge > 50)
            marge = margePdfParDefaut;
        p->setPageMargins(QMarginsF(marge, marge, marge, marge), QPageLayout::Millimeter);
        p->setDocName(travail);
        if (fichier)
            *fichier = chemin;
        return p;
    }
    if (!disponible()) {
        if (erreur)
            *erreur = QStringLiteral("Pas d'imprimante disponible");
        return nullptr;
    }
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(travail);
    return p;
}

Resultat imprimeTexte(const QString& texte, const QString& travail, QPageLayout::Orientation orientation,
                      QString* erreur, QString* fichier)
{
    QString chemin;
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
    if (versPdf && QFileInfo(chemin).size() == 0) {
        QFile::remove(chemin);
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » n'a rien écrit.").arg(travail);
        return Resultat::Echec;
    }
    if (fichier)
        *fichier = chemin;
    return Resultat::Imprime;
}

}
