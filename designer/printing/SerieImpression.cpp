/*
 * Runs print pages one after another through the event loop, and prints single pages as jobs of
 * their own. executerDiffere stores the page function and schedules pageSuivante. pageSuivante
 * starts one page and gives it a one-shot answer. pageFinie counts that page, records failures and
 * schedules the next one. finir decides how the run ended and clears m_page, which is what enCours
 * tests.
 */
#include "SerieImpression.h"

#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <memory>
#include <utility>

SerieImpression::SerieImpression(QObject* parent)
    : QObject(parent)
{
}

Impression::Resultat SerieImpression::imprimerPage(const QString& travail, QPageLayout::Orientation orientation,
                                                   const Dessin& dessin, QString* erreur)
{
    QString fichier;
    // This is read before asking for a printer: when PDF output is set up, a missing printer is a
    // failure rather than the printer-less result that stops a run.
    const bool versPdf = !Impression::dossierPdf().isEmpty();
    std::unique_ptr<QPrinter> imprimante = Impression::imprimante(travail, erreur, &fichier);
    if (!imprimante)
        return versPdf ? Impression::Resultat::Echec : Impression::Resultat::PasDImprimante;
    imprimante->setPageOrientation(orientation);
    QPainter peintre;
    if (!peintre.begin(imprimante.get())) {
        if (erreur)
            *erreur = QStringLiteral("L'impression de « %1 » a échoué.").arg(travail);
        Impression::retirerPdf(*imprimante);
        return Impression::Resultat::Echec;
    }
    // Nothing is drawn outside the printable area, whatever the page holds.
    peintre.setClipRect(zoneImprimable(*imprimante));
    dessin(peintre, *imprimante);
    const bool fini = peintre.end();
    if (!fini || imprimante->printerState() == QPrinter::Error || Impression::pdfVide(*imprimante)) {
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
    Q_EMIT interruptionDemandee();
}

bool SerieImpression::executer(int total, std::function<Impression::Resultat(int)> page)
{
    if (!page)
        return false;
    // Each plain page answers at once with its own result.
    return executerDiffere(total, [page = std::move(page)](int i, const ResultatPage& fin) { fin(page(i)); });
}

bool SerieImpression::executerDiffere(int total, PageDifferee page)
{
    if (enCours() || !page)
        return false;
    m_page = std::move(page);
    m_pageEnCours = false;
    m_interrompue = false;
    m_faites = 0;
    m_total = std::max(total, 0);
    m_fin = Fin::Terminee;
    // The first page starts from the event loop: the window shows the run first.
    QTimer::singleShot(0, this, &SerieImpression::pageSuivante);
    return true;
}

void SerieImpression::pageSuivante()
{
    if (!m_page || m_pageEnCours)
        return;
    if (m_interrompue || m_faites >= m_total) {
        finir();
        return;
    }
    m_pageEnCours = true;
    // The page's answer is taken once, and only while this run lives.
    const QPointer<SerieImpression> serie(this);
    auto repondu = std::make_shared<bool>(false);
    // This is a copy because a page that answers at once reaches finir, which clears m_page while
    // the page's function is still running.
    const PageDifferee page = m_page;
    page(m_faites, [serie, repondu](Impression::Resultat r) {
        if (!serie || std::exchange(*repondu, true))
            return;
        serie->pageFinie(r);
    });
}

void SerieImpression::pageFinie(Impression::Resultat r)
{
    m_pageEnCours = false;
    ++m_faites;
    Q_EMIT progression(m_faites, m_total);
    if (r == Impression::Resultat::PasDImprimante) {
        m_fin = Fin::PasDImprimante;
        finir();
        return;
    }
    // A failed page marks the run but does not end it: with 3 pages and the second failing, the
    // third still prints and terminee gives Echec.
    if (r == Impression::Resultat::Echec)
        m_fin = Fin::Echec;
    if (m_interrompue || m_faites >= m_total) {
        finir();
        return;
    }
    QTimer::singleShot(0, this, &SerieImpression::pageSuivante);
}

void SerieImpression::finir()
{
    // A stop asked for during the last page ends nothing: the run is whole.
    Fin fin = m_fin;
    // Only a run still marked Terminee becomes Interrompue, so an earlier failure is kept. With 3
    // pages and a stop during the third, m_faites reaches 3 and the run ends Terminee.
    if (fin == Fin::Terminee && m_interrompue && m_faites < m_total)
        fin = Fin::Interrompue;
    m_page = nullptr;
    m_pageEnCours = false;
    Q_EMIT terminee(fin);
}
