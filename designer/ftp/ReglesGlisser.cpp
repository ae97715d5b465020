#include "ReglesGlisser.h"

namespace ReglesGlisser {

namespace {
// The sources as the targets see them: the server's file tree is the only
// tree view that starts a drag, the local file list the only file list and
// the local folder list the only folder list.
bool arbre(Controle source)
{
    return source == Controle::trvSiteFil;
}
// A single local file: an entry of the local file list or of the sorted list.
bool fichierLocal(Controle source)
{
    return source == Controle::filLocal || source == Controle::List3;
}
}

Image imageSurvol(Controle cible, Controle source)
{
    if (source == Controle::trvSiteDir)
        return cible == Controle::dirLocal ? DossierAccepte : DossierGlisse;
    switch (cible) {
    case Controle::dirLocal:
        return arbre(source) ? DossierAccepte : DossierGlisse;
    case Controle::filLocal:
        return arbre(source) ? FichierAccepte : FichierGlisse;
    case Controle::trvSiteDir:
        if (fichierLocal(source))
            return FichierAccepte;
        return source == Controle::dirLocal ? DossierAccepte : DossierGlisse;
    case Controle::trvSiteFil:
        return fichierLocal(source) ? FichierAccepte : FichierGlisse;
    case Controle::List1:
        return source == Controle::List2 ? FichierAccepte : FichierGlisse;
    case Controle::List2:
        return source == Controle::List1 ? FichierAccepte : FichierGlisse;
    case Controle::List3:
    case Controle::Aucun:
        break;
    }
    return AucuneImage;
}

Depot depot(Controle source, Controle cible)
{
    switch (cible) {
    case Controle::filLocal:
        return arbre(source) ? Depot::TelechargeFichier : Depot::Rien;
    case Controle::trvSiteFil:
        return fichierLocal(source) ? Depot::EnvoieFichier : Depot::Rien;
    case Controle::trvSiteDir:
        if (fichierLocal(source))
            return Depot::EnvoieFichier;
        return source == Controle::dirLocal ? Depot::EnvoieDossier : Depot::Rien;
    case Controle::List1:
        return source == Controle::List2 ? Depot::TelechargeComparaison : Depot::Rien;
    case Controle::List2:
        return source == Controle::List1 ? Depot::EnvoieComparaison : Depot::Rien;
    case Controle::dirLocal:
        return source == Controle::trvSiteDir ? Depot::TelechargeDossier : Depot::Rien;
    case Controle::List3:
    case Controle::Aucun:
        break;
    }
    return Depot::Rien;
}

Image imageDepart(Controle source)
{
    return source == Controle::dirLocal || source == Controle::trvSiteDir ? DossierGlisse : FichierGlisse;
}

}
