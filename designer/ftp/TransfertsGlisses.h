#pragma once

#include <QString>

class QPoint;
class QWidget;
struct ControlesExplorateur;
struct ModelesExplorateur;
class HoteExplorateur;

// What the drops of the FTP explorer do (see ReglesGlisser for which drop
// does what), the upload of a whole local folder and the information a
// press in the local file list gives:
//  - a server file dropped on the local file list is fetched into the local
//    folder, replacing a file of that name;
//  - a local file (file list or sorted list) dropped on the server's files
//    goes to the selected server folder, dropped on a server folder into
//    that folder; a server file of that name is replaced only after the
//    author's Yes;
//  - a missing name dropped from one comparison list on the other goes
//    across, and the comparison view is built again;
//  - a local folder dropped on the server's folder tree goes, after the
//    author's Yes, into a server folder of its name below the selected one
//    (the folder under the pointer, selected as the drop lands),
//    its files one by one (not its subfolders) with the progress frame;
//  - a server folder pressed in its tree and released on the local folder
//    list comes down whole (CommandesSite::TelechargeDossier) into the
//    local folder under the pointer (the list's own folder when the
//    pointer is on no entry).
// Each transfer writes its lines in the log; a failed one changes nothing
// on the other side. The window stays busy until a drop's last step; a
// drop is refused while another command of the window runs, and does nothing when what it needs is missing (no server
// folder selected, no highlighted server file).
class TransfertsGlisses {
public:
    TransfertsGlisses(HoteExplorateur& hote, const ControlesExplorateur& controles, const ModelesExplorateur& modeles);

    // The drop of `source` on `cible` (either may be none) at `global`
    // (screen position). `dossierGlisse`: the drag came from a press on the
    // server's folder tree.
    void deposer(QWidget* source, QWidget* cible, bool dossierGlisse, const QPoint& global);
    // Uploads the dragged local folder (the highlighted entry of the local
    // folder list) into a server folder of its name below the selected one.
    void EnvoieDossier();
    // A press in the local file list: the chosen file's size in the tooltip
    // label and in the log, and the start of its drag.
    void appuiFichierLocal();

private:
    // The local folder (Windows form) of the folder list's entry at `global`,
    // the list's own folder when no entry is there.
    QString dossierLocalSous(const QPoint& global) const;
    // The server folder at `global` (screen position) in the folder tree
    // becomes the selected one; the selection stays when no folder is there.
    void choisirDossierSiteSous(const QPoint& global);
    void telechargeFichier();
    void envoieFichier(QWidget* source);
    // A name dragged from one comparison list onto the other: sent to the
    // server (`envoi`) or fetched from it.
    void comparaison(bool envoi);

    HoteExplorateur& f;
    const ControlesExplorateur& c;
    const ModelesExplorateur& m;
};
