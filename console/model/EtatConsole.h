#pragma once
#include <QColor>
#include <QString>

// What the console knows of its run, shared by the window and the pieces
// beside it (all on the window's thread): the current user (0: none), the
// margin in twips, the database, the progress bar's colour, the views
// folder, the ideal-position option, the player's program name and web
// site as last read, MMAJ's own enabled state (Qt reports a hidden entry
// as disabled), the open dialog's folder kept from one opening to the
// next, and whether the window was unloaded (then nothing shows any more).
struct EtatConsole {
    int Utilisateur = 0;
    int Marge = 100;
    QString BD;
    QColor CB;
    QString Cheminvue;
    bool Info = true;
    QString sAppNom;
    QString sSite;
    bool MMAJActif = true;
    QString dossierCD;
    bool dechargee = false;
};
