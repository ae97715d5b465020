#pragma once
#include "Impression.h"

#include <QObject>
#include <QPageLayout>
#include <QRectF>
#include <functional>

class QPainter;
class QPrinter;

// A run of printed pages, each page a print job of its own, one page per
// turn of the event loop: the window answers between two pages, so that the
// author sees the progress and can stop the run; a stop ends it before the
// next page. A page may also end later than its start (it waits for its
// pictures): the run goes on once it has told its result, the window
// answering meanwhile. A run stops at the first page that finds no printer.
// Used from the user-interface thread only; destroyed with its window, the
// pages not yet printed are dropped.
class SerieImpression : public QObject {
    Q_OBJECT
public:
    explicit SerieImpression(QObject* parent = nullptr);

    using Dessin = std::function<void(QPainter& peintre, QPrinter& imprimante)>;
    // Prints one page as one job named `travail`: the printer is set to
    // `orientation`, `dessin` draws on the page (the painter's origin at
    // the top left corner of the printable area, what falls outside that
    // area left out), and the job ends.
    static Impression::Resultat imprimerPage(const QString& travail, QPageLayout::Orientation orientation,
                                             const Dessin& dessin, QString* erreur = nullptr);

    // The printable area of a printer's page, in the painter's coordinates.
    static QRectF zoneImprimable(const QPrinter& imprimante);

    enum class Fin { Terminee, Interrompue, PasDImprimante, Echec };
    Q_ENUM(Fin)
    // Starts page(i) for i from 0 to total - 1, in order, from the event
    // loop; `terminee` tells how the run ended. False (nothing done) while a
    // run is under way.
    bool executer(int total, std::function<Impression::Resultat(int)> page);
    // The same with pages that end later: page(i, fin) starts page i, and
    // calls fin once with its result, then or from a later turn of the event
    // loop (a page that gives up on a stop answers Imprime). A page that
    // never answers holds the run until the series goes away.
    using ResultatPage = std::function<void(Impression::Resultat)>;
    using PageDifferee = std::function<void(int, const ResultatPage& fin)>;
    bool executerDiffere(int total, PageDifferee page);
    // Asks the run under way to stop before its next page.
    void interrompre();
    bool enCours() const { return bool(m_page); }
    // Whether the run under way was asked to stop.
    bool interrompue() const { return enCours() && m_interrompue; }

Q_SIGNALS:
    // After each page: how many are done out of how many.
    void progression(int faites, int total);
    // A stop was asked for (a page that waits can give up at once).
    void interruptionDemandee();
    void terminee(SerieImpression::Fin fin);

private:
    void pageSuivante();
    void pageFinie(Impression::Resultat r);
    void finir();

    PageDifferee m_page;
    // The page under way waits for its result.
    bool m_pageEnCours = false;
    bool m_interrompue = false;
    int m_faites = 0;
    int m_total = 0;
    Fin m_fin = Fin::Terminee;
};
