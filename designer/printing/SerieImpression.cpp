#include "SerieImpression.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

SerieImpression::SerieImpression(QObject* parent)
    : QObject(parent)
{
}

Impression::Resultat SerieImpression::imprimerPage(const QString& travail, QPageLayout::Orientation orientation,
                                                   const Dessin& dessin, QString* erreur)
{
    QString fichier;
    const bool versPdf = !Impression::dossierPdf().isEmpty();
    std::unique_ptr<QPrinter> imprimante = Impression::imprimante(travail, erreur, &fichier);
    if (!imprimante)
        return versPdf ? Impression::Resultat::Echec : Impression::Resultat::PasDImprimante;
    imprimante->setPageOrientation(orientation);
    QPainter peintre;
    if (!peintre.begin(imprimante.get())) {
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » a échoué.").arg(travail);
        if (versPdf)
            QFile::remove(fichier);
        return Impression::Resultat::Echec;
    }
    // Nothing is drawn outside the printable area, whatever the page holds.
    peintre.setClipRect(zoneImprimable(*imprimante));
    dessin(peintre, *imprimante);
    const bool fini = peintre.end();
    if (!fini || imprimante->printerState() == QPrinter::Error || (versPdf && QFileInfo(fichier).size() == 0)) {
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » a échoué.").arg(travail);
        return Impression::Resultat::Echec;
    }
    return Impression::Resultat::Imprime;
}

QRectF SerieImpression::zoneImprimable(const QPrinter& imprimante)
{
    return QRectF(QPointF(0, 0), imprimante.pageLayout().paintRectPixels(imprimante.resolution()).size());
}

void SerieImpression::interrompre()
{
    m_interrompue = true;
    Q_EMIT interruptionDemandee();
}

SerieImpression::Fin SerieImpression::executer(int total, const std::function<Impression::Resultat(int)>& page)
{
    if (m_enCours)
        return Fin::Echec;
    m_enCours = true;
    m_interrompue = false;
    Fin fin = Fin::Terminee;
    for (int i = 0; i < total; ++i) {
        if (m_interrompue) {
            fin = Fin::Interrompue;
            break;
        }
        const Impression::Resultat r = page(i);
        if (r == Impression::Resultat::PasDImprimante) {
            fin = Fin::PasDImprimante;
            break;
        }
        if (r == Impression::Resultat::Echec)
            fin = Fin::Echec;
        Q_EMIT progression(i + 1, total);
        QCoreApplication::processEvents();
    }
    m_enCours = false;
    return fin;
}
