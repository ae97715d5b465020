#include "SerieImpression.h"

#include "TacheFond.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

SerieImpression::SerieImpression(QObject* parent)
    : QObject(parent)
    , m_tache(new TacheFond(this))
{
    connect(m_tache, &TacheFond::progression, this, [this](qint64 faites, qint64 total) {
        m_faites = int(faites);
        Q_EMIT progression(int(faites), int(total));
    });
    connect(m_tache, &TacheFond::terminee, this, [this] {
        // A stop asked for during the last page ends nothing: the run is
        // whole.
        if (m_fin == Fin::Terminee && m_interrompue && m_faites < m_total)
            m_fin = Fin::Interrompue;
        Q_EMIT terminee(m_fin);
    });
}

bool SerieImpression::enCours() const
{
    return m_tache->enCours();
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
    if (!enCours())
        return;
    m_interrompue = true;
    m_tache->annuler();
    Q_EMIT interruptionDemandee();
}

bool SerieImpression::executer(int total, std::function<Impression::Resultat(int)> page)
{
    if (enCours())
        return false;
    m_interrompue = false;
    m_faites = 0;
    m_total = total;
    m_fin = Fin::Terminee;
    return m_tache->demarrerParEtapes(total, [this, page = std::move(page)](int i) {
        const Impression::Resultat r = page(i);
        if (r == Impression::Resultat::PasDImprimante) {
            m_fin = Fin::PasDImprimante;
            return false;
        }
        if (r == Impression::Resultat::Echec)
            m_fin = Fin::Echec;
        return true;
    });
}
