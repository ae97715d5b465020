#pragma once

// The rules of the explorer's drag and drop between its own controls: which
// picture a drag shows over each control, and what a drop there does. The
// window checks the conditions that depend on its state (a server folder
// selected, a highlighted server file) before it acts.
namespace ReglesGlisser {

// The controls that take part, as drag sources or drop targets.
enum class Controle { Aucun, dirLocal, filLocal, List1, List2, List3, trvSiteDir, trvSiteFil };

// The pictures, by the index of the hidden image that holds them:
// BTL(0) a file dragged (also: a target that refuses a file), BTL(7) a target
// that takes the file, BTL(8) a folder dragged (also: a target that refuses
// a folder), BTL(9) a target that takes the folder.
enum Image { AucuneImage = -1, FichierGlisse = 0, FichierAccepte = 7, DossierGlisse = 8, DossierAccepte = 9 };

// What a drop does.
enum class Depot {
    Rien,
    TelechargeFichier,      // a server file onto the local file list
    EnvoieFichier,          // a local file (file list or sorted list) onto the server's files or folders
    EnvoieDossier,          // a local folder onto the server's folder tree
    TelechargeComparaison,  // a name missing locally onto the local comparison list
    EnvoieComparaison,      // a name missing on the site onto the site comparison list
    TelechargeDossier       // a server folder (pressed in its tree) onto the local folder list
};

// The picture shown while a drag from `source` passes over `cible`;
// AucuneImage when the target has no say (the picture stays as it was).
// A press in the server's folder tree starts no real drag: it shows the
// folder picture, and the drop picture over the local folder list only.
Image imageSurvol(Controle cible, Controle source);

// What a drop of `source` on `cible` does.
Depot depot(Controle source, Controle cible);

// The drag picture a press on `source` starts with.
Image imageDepart(Controle source);

}
