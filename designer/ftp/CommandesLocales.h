#pragma once
#include <QString>
#include <optional>

struct ControlesExplorateur;
struct ModelesExplorateur;
class HoteExplorateur;

// The local toolbar of the FTP explorer (the images BTL(1) to BTL(6) and
// BTL(10) over the local pane), on the local folder shown by the file list:
//  1 up to the folder list's entry above the highlighted one; 2 a new
//  folder (its name asked); 3 the highlighted file renamed (its new name
//  asked); 4 the highlighted file deleted, 5 the highlighted folder deleted
//  (never a drive's root), each after "Suppression" answered Yes; 6 the
//  file opened with the desktop's application (never a file that would run
//  a program); 10 the names selected in the comparison or sorted list sent
//  to the selected server folder.
// Which images act in the comparison and sorted views is ImagesActives's
// rule; there 4 and 6 act on the local comparison list, 6 and 10 on the
// sorted list.
// A typed name holding "\", "/" or ".." is refused with a message. A local
// operation that fails writes " > Une erreur s'est produite" in red; what
// was done before stays. A command is refused while another one runs.
class CommandesLocales {
public:
    CommandesLocales(HoteExplorateur& hote, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);

    void BTL_Click(int index);

private:
    void remonter();
    void creerDossier();
    void renommer();
    void supprimerFichier(bool comparaison);
    void supprimerDossier();
    void ouvrir(bool comparaison, bool tri);
    void envoyerSelection(bool comparaison);
    bool confirmerSuppression(const QString& nom);
    // The native path of `nom` in the local folder; none, after a message,
    // when the name could lead out of it.
    std::optional<QString> cheminDe(const QString& nom);
    // A name typed by the author, none when cancelled or refused.
    std::optional<QString> saisie(const QString& question, const QString& titre, const QString& defaut = {});
    // " > Une erreur s'est produite" in red.
    void erreur();

    HoteExplorateur& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
};
