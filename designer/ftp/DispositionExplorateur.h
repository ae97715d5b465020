#pragma once
#include <QRect>
#include <QSize>

// Where the FTP explorer's panes and their lists go for a window size, all
// in twips: the two panes side by side above the information frame, which
// sits above the status bar; the lists and trees take the panes' widths,
// the file lists their remaining heights, the buttons follow the log's
// width. Everything else keeps its designed place. "Charger Site" is 1020
// twips wide, or wider when its caption needs it; the log then leaves the
// buttons the room they need.
struct DispositionExplorateur {
    // The smallest window.
    static constexpr QSize minimum{3700, 6165};
    // Designed places that the layout starts from.
    static constexpr int gaucheLocal = 45;
    static constexpr int gaucheAction = 60;
    static constexpr int hauteurAction = 1605;
    static constexpr int gaucheJournal = 120;
    static constexpr int hautJournal = 240;
    static constexpr int hauteurJournal = 1260;
    static constexpr int largeurCommand1 = 1020;
    static constexpr int gaucheListes = 120;
    static constexpr int hautLecteur = 600;
    static constexpr int hauteurLecteur = 315;
    static constexpr int hautDossiers = 975;
    static constexpr int hauteurDossiers = 2400;
    static constexpr int hautArbreDossiers = 600;
    static constexpr int hauteurArbreDossiers = 2775;
    static constexpr int hautFichiers = 3435;

    QRect fraLocal, fraSite, fraAction, TxtAction;
    QRect drvLocal, dirLocal, filLocal, trvSiteDir, trvSiteFil;
    QRect Command1, Command2, Command6;
    QRect List1, List2, List3;

    // `interieur`: the window's inner size; `hauteurEtat`: the status bar's
    // height; `largeurBouton`: the width "Charger Site" needs.
    static DispositionExplorateur calculer(QSize interieur, int hauteurEtat, int largeurBouton = largeurCommand1);
};
