/*
 * Runs a series of pages through SerieImpression while the window's own buttons are withdrawn and
 * a stop button and a progress bar show; ImagesImpression decodes the pictures for list printing
 * ahead of their pages. executer and executerDiffere set the bar's range, withdraw the buttons and
 * start the series. The series' progression signal drives the bar, and its terminee signal reaches
 * finir. finir gives the buttons back, runs the one-shot end action m_apres, warns of a missing
 * printer, carries out a close held back by retenirFermeture, and then re-emits terminee. m_fermer
 * and m_apres carry state from a run's start to its end.
 */
#include "CadreImpression.h"
#include "Dialogues.h"

#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>

CadreImpression::CadreImpression(QWidget* fenetre, const QList<QPushButton*>& boutons, Retrait retrait,
                                 bool stopAuRepos)
    : QObject(fenetre)
    , m_fenetre(fenetre)
    , m_boutons(boutons)
    , m_retrait(retrait)
    , m_stopAuRepos(stopAuRepos)
    , m_serie(new SerieImpression(this))
    , m_images(new ImagesImpression(this))
{
    m_stop = new QPushButton(QStringLiteral("&Stoppe l'impression"), fenetre);
    m_stop->setObjectName(QStringLiteral("Command4"));
    // At rest the stop button shows only with stopAuRepos; retirerBoutons keeps the same rule
    // after each run.
    m_stop->setVisible(stopAuRepos);
    m_progression = new QProgressBar(fenetre);
    m_progression->setObjectName(QStringLiteral("Progression"));
    m_progression->hide();
    connect(m_stop, &QPushButton::clicked, m_serie, &SerieImpression::interrompre);
    connect(m_serie, &SerieImpression::progression, m_progression, &QProgressBar::setValue);
    connect(m_serie, &SerieImpression::terminee, this, &CadreImpression::finir);
    // A page waiting for its picture gives up at once on a stop.
    connect(m_serie, &SerieImpression::interruptionDemandee, m_images, &ImagesImpression::abandonner);
}

QList<int> CadreImpression::tableDesChoisis(QListWidget& liste)
{
    QList<int> table;
    // The loop stops at PagesMax entries. With 150 rows selected, only the first 101 in list order
    // are kept, and the rest lose their selection too when it is cleared after the loop.
    for (int i = 0; i < liste.count() && table.size() < PagesMax; ++i)
        if (liste.item(i)->isSelected())
            table.append(i);
    liste.clearSelection();
    return table;
}

void CadreImpression::retirerBoutons(bool retires)
{
    // std::as_const keeps the range-for from detaching the implicitly shared list.
    for (QPushButton* b : std::as_const(m_boutons)) {
        if (m_retrait == Retrait::Masquer)
            b->setVisible(!retires);
        else
            b->setEnabled(!retires);
    }
    // After a run the stop button stays shown only when stopAuRepos is set.
    m_stop->setVisible(retires || m_stopAuRepos);
    m_progression->setVisible(retires);
}

bool CadreImpression::executer(int total, std::function<Impression::Resultat(int)> page)
{
    // An empty page function starts nothing: false, and no terminee.
    if (!page)
        return false;
    // Each synchronous page is wrapped as a deferred page that hands its result on at once.
    return executerDiffere(total,
                           [page = std::move(page)](int i, const SerieImpression::ResultatPage& fin) { fin(page(i)); });
}

bool CadreImpression::executerDiffere(int total, SerieImpression::PageDifferee page)
{
    // A run already under way is refused untouched, with no terminee.
    if (m_serie->enCours() || !page)
        return false;
    // A run starts with no pending close; only retenirFermeture during this run sets one.
    m_fermer = false;
    // The range is at least 0..1, so a run of 0 pages still gets a valid bar.
    m_progression->setRange(0, std::max(1, total));
    m_progression->setValue(0);
    retirerBoutons(true);
    return m_serie->executerDiffere(total, std::move(page));
}

void CadreImpression::finir(SerieImpression::Fin fin)
{
    // Any wait for a picture left over from the run is given up before the buttons come back.
    m_images->abandonner();
    retirerBoutons(false);
    // std::exchange empties m_apres before calling it, so the end action runs once even if it
    // starts another run.
    if (const std::function<void()> apres = std::exchange(m_apres, nullptr))
        apres();
    if (fin == SerieImpression::Fin::PasDImprimante)
        Dialogues::courant().message(m_fenetre, QStringLiteral("Pas d'imprimante disponible"), QString(),
                                     Dialogues::Icone::Exclamation);
    // The close is queued, so the window closes only after this slot and the signal below have
    // run.
    if (m_fermer) {
        m_fermer = false;
        QMetaObject::invokeMethod(m_fenetre, &QWidget::close, Qt::QueuedConnection);
    }
    Q_EMIT terminee(fin);
}

bool CadreImpression::imprimerChoisis(QListWidget& liste, std::function<void()> apercu,
                                      std::function<QString(int ligne)> chemin, PageVue page)
{
    // A run under way, or a missing path or page function, refuses with false.
    if (m_serie->enCours() || !chemin || !page)
        return false;
    const QList<int> table = tableDesChoisis(liste);
    // True with nothing started: the caller still receives terminee, at once.
    if (table.isEmpty()) {
        Q_EMIT terminee(SerieImpression::Fin::Terminee);
        return true;
    }
    // QPointer lets the pages and the end action notice a list deleted during the run.
    const QPointer<QListWidget> garde(&liste);
    // Clears at the run's end whatever the pages left selected, if the list still exists.
    m_apres = [garde] {
        if (garde)
            garde->clearSelection();
    };
    return executerDiffere(
        int(table.size()), [this, garde, table, apercu = std::move(apercu), chemin = std::move(chemin),
                            page = std::move(page)](int n, const SerieImpression::ResultatPage& fin) {
            // Once the list is gone, each remaining page fails.
            if (!garde) {
                fin(Impression::Resultat::Echec);
                return;
            }
            const int ligne = table.at(n);
            // Rows may have been removed since the table was taken; a row past the end fails its
            // page.
            if (ligne >= garde->count()) {
                fin(Impression::Resultat::Echec);
                return;
            }
            // ClearAndSelect leaves only this row selected and makes it current, so apercu shows
            // it.
            garde->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
            apercu();
            // Example: table {2, 5, 9} at n = 0 prints row 2 and passes row 5's path for decoding
            // ahead. The last page passes an empty path.
            const int suivante = n + 1 < table.size() ? table.at(n + 1) : -1;
            const QString cheminSuivant = suivante >= 0 && suivante < garde->count() ? chemin(suivante) : QString();
            m_images->attendre(
                chemin(ligne), cheminSuivant, [garde, ligne, page, fin](const ImagesImpression::Image* image) {
                    // Given up on a stop: the run ends before this page.
                    const Impression::Resultat r = image ? page(ligne, *image) : Impression::Resultat::Imprime;
                    // The row is deselected after its page, whatever the page's result.
                    if (garde && garde->item(ligne))
                        garde->item(ligne)->setSelected(false);
                    fin(r);
                });
        });
}

bool CadreImpression::retenirFermeture()
{
    // At rest the close goes through.
    if (!m_serie->enCours())
        return false;
    // Remembered so that finir closes the window once the interrupted run has ended.
    m_fermer = true;
    m_serie->interrompre();
    return true;
}
