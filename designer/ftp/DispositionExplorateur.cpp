/*
 * Turns the window's inner size into the rectangles of the panes, the information frame, the log,
 * the lists and the buttons, all in twips. Every width and height is clamped to zero or more, so a
 * window below `minimum` gives empty rectangles rather than negative ones.
 */
#include "DispositionExplorateur.h"

#include <algorithm>

DispositionExplorateur DispositionExplorateur::calculer(QSize interieur, int hauteurEtat, int largeurBouton)
{
    const int w = std::max(interieur.width(), 0);
    const int h = std::max(interieur.height(), 0);
    auto positif = [](int v) { return std::max(v, 0); };
    DispositionExplorateur d;

    // The frame is stacked up from the bottom: the status bar, then the frame, then a 60-twip gap.
    // With h 8000 and a status bar of 300, its top is 8000 - 300 - 1605 - 60 = 6035.
    const int hautAction = h - hauteurEtat - hauteurAction - 60;
    const int largeur1 = std::max(largeurBouton, int(largeurCommand1));
    // Right of the log: the buttons, and as much again as they were designed with.
    const int reserve = std::max(1800, 100 + largeur1 + 480 + 200);
    d.fraAction = QRect(gaucheAction, hautAction, positif(w - 120), hauteurAction);
    d.TxtAction = QRect(gaucheJournal, hautJournal, positif(d.fraAction.width() - reserve - gaucheJournal), hauteurJournal);

    const int hauteurVolet = positif(hautAction - 60);
    // With w 10000, each pane is (10000 - 240) / 2 = 4880 wide. The site pane starts at 4880 + 180
    // = 5060.
    const int largeurVolet = positif((w - 240) / 2);
    d.fraLocal = QRect(gaucheLocal, 0, largeurVolet, hauteurVolet);
    d.fraSite = QRect(largeurVolet + 180, 0, largeurVolet, hauteurVolet);

    const int largeurListes = positif(largeurVolet - 240);
    // The file lists run from their designed top to 60 twips above the pane's bottom.
    const int hauteurFichiers = positif(hauteurVolet - hautFichiers - 60);
    d.drvLocal = QRect(gaucheListes, hautLecteur, largeurListes, hauteurLecteur);
    d.dirLocal = QRect(gaucheListes, hautDossiers, largeurListes, hauteurDossiers);
    d.filLocal = QRect(gaucheListes, hautFichiers, largeurListes, hauteurFichiers);
    d.trvSiteDir = QRect(gaucheListes, hautArbreDossiers, largeurListes, hauteurArbreDossiers);
    d.trvSiteFil = QRect(gaucheListes, hautFichiers, largeurListes, hauteurFichiers);

    const int gaucheBoutons = d.TxtAction.width() + gaucheJournal + 100;
    d.Command1 = QRect(gaucheBoutons, 240, largeur1, 375);
    d.Command2 = QRect(gaucheBoutons, 1080, largeur1, 375);
    d.Command6 = QRect(gaucheBoutons + largeur1, 240, 480, 510);

    // The comparison and sorted lists lie exactly over the file lists they stand in for.
    d.List1 = d.filLocal;
    d.List3 = d.filLocal;
    d.List2 = d.trvSiteFil;
    return d;
}
