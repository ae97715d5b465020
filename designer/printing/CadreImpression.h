#pragma once
#include "ImagesImpression.h"
#include "SerieImpression.h"

#include <QList>
#include <QObject>
#include <functional>

class QListWidget;
class QProgressBar;
class QPushButton;
class QWidget;

// What a printing window shows around a run of pages: the stop button
// "&Stoppe l'impression" (`Command4`) and the progress bar "Progression",
// shown during a run (the stop button may stay shown at rest); the window's
// own buttons withdrawn meanwhile (hidden or disabled, as the window
// chooses) and given back however the run ends; "Pas d'imprimante
// disponible" when the run finds no printer. The run goes on from the event
// loop, a page per turn (SerieImpression); `terminee` comes at its end. A
// window closed during a run keeps open: the run stops before its next
// page, and the window closes once it has ended. Both controls are children
// of the window, which places them in its layout. User-interface thread
// only.
class CadreImpression : public QObject {
    Q_OBJECT
public:
    enum class Retrait { Masquer, Desactiver };
    CadreImpression(QWidget* fenetre, const QList<QPushButton*>& boutons, Retrait retrait, bool stopAuRepos = false);

    // The slots of the print table.
    static constexpr int PagesMax = 101;
    // The print table of a list: the rows selected, in list order, at most
    // PagesMax of them; the list's selection is cleared.
    static QList<int> tableDesChoisis(QListWidget& liste);

    QPushButton* stop() const { return m_stop; }
    QProgressBar* progression() const { return m_progression; }
    bool enCours() const { return m_serie->enCours(); }
    // Asks the run under way to stop before its next page.
    void interrompre() { m_serie->interrompre(); }
    // The run's pages, for a window that waits inside a page.
    SerieImpression* serie() const { return m_serie; }

    // Starts page(i) for i from 0 to total - 1 inside the frame. A second
    // run asked for while one is under way does nothing (false, no
    // `terminee`).
    bool executer(int total, std::function<Impression::Resultat(int)> page);
    // The same with pages that end later (SerieImpression::executerDiffere).
    bool executerDiffere(int total, SerieImpression::PageDifferee page);
    // Prints the rows of `liste`'s print table in turn: each row is selected
    // and made current, `apercu` shows it in the window, the picture of the
    // file chemin(row) is decoded off the window's thread (ImagesImpression:
    // the next row's while this one prints), page(row, picture) prints it
    // once decoded, and the row is deselected; nothing remains selected
    // after. A stop while a page waits for its picture ends the run before
    // that page. With no row chosen nothing runs (`terminee` with
    // Fin::Terminee at once).
    using PageVue = std::function<Impression::Resultat(int ligne, const ImagesImpression::Image& image)>;
    bool imprimerChoisis(QListWidget& liste, std::function<void()> apercu, std::function<QString(int ligne)> chemin,
                         PageVue page);

    // For the window's close: true while a run is under way, which is asked
    // to stop; the window then refuses this close, and is closed again once
    // the run has ended.
    bool retenirFermeture();

Q_SIGNALS:
    // A run has ended (its message answered), however it ended.
    void terminee(SerieImpression::Fin fin);

private:
    void retirerBoutons(bool retires);
    void finir(SerieImpression::Fin fin);

    QWidget* m_fenetre;
    QList<QPushButton*> m_boutons;
    Retrait m_retrait;
    bool m_stopAuRepos;
    bool m_fermer = false;
    SerieImpression* m_serie;
    ImagesImpression* m_images;
    QPushButton* m_stop;
    QProgressBar* m_progression;
    // What a run leaves to do at its end (the list's selection cleared).
    std::function<void()> m_apres;
};
