#pragma once
#include "EchangesServeur.h"

#include <QString>
#include <functional>
#include <optional>

struct ControlesExplorateur;
struct ModelesExplorateur;
class HoteExplorateur;

// The site toolbar of the FTP explorer (the images BTs(1) to BTs(6) and
// BTs(10) over the site pane), the viewing folder and the download of a
// whole server folder, on the window's selected server folder and
// highlighted server file:
//  1 up to the parent folder; 2 a new folder (its name asked); 3 the
//  highlighted file renamed (its new name asked); 4 the highlighted file
//  deleted, 5 the selected folder deleted (never the root "/"), each after
//  "Suppression" answered Yes; 6 the highlighted file fetched into the
//  private viewing folder and opened with the desktop's application (never
//  a file that would run a program); 10 the names selected in the site
//  comparison list fetched into the local folder.
// Which images act in the comparison view is ImagesActives's rule; there
// they act on the site comparison list.
// Each command writes its line in the log; a failure on the server writes
// " > Une erreur s'est produite : " and why (the server's refusal, its
// own words included) and changes nothing else. A command is
// refused while another one of the window runs; the window stays busy
// until the command's last step.
class CommandesSite {
public:
    CommandesSite(HoteExplorateur& hote, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);

    void BTs_Click(int index);
    // Makes sure the viewing folder exists, saying so in the log when it
    // was made now, or why it cannot be used (then false).
    bool CreeRepTemp();
    // Fetches every file of the selected server folder into a new folder,
    // named as the server folder, of the local folder `base` (Windows form),
    // after the author's Yes to the question naming `base`, with the
    // progress frame and its "Annuler". Called by the drop of a server
    // folder on the local folder list, on the folder of the drop.
    void TelechargeDossier(const QString& base);

private:
    void remonter();
    void creerDossier();
    void renommer();
    void supprimerFichier(bool comparaison);
    void supprimerDossier();
    void voir(bool comparaison);
    void telechargerSelection();
    bool confirmerSuppression(const QString& nom);
    // The file a command acts on: the focused name of the site comparison
    // list in the comparison view (in the selected server folder), else the
    // highlighted server file; none when there is none.
    struct Fichier {
        QString nom;
        QString chemin;
    };
    std::optional<Fichier> fichierVise(bool comparaison) const;
    // " > Une erreur s'est produite" in red, followed by `raison` (why the
    // server refused, in French with the server's own words) when there is one.
    void erreur(const QString& raison = QString());
    // The suite of a server command: on a failure the general error line
    // with the server's refusal, else `reussite`.
    std::function<void(const EchangesServeur::Resultat&)> siReussi(std::function<void()> reussite);

    HoteExplorateur& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
};
