#pragma once

class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QWidget;

// The controls of the FTP explorer (ftp1) that the pieces beside it read and
// set, named as the window names them. The window builds them, fills this
// once they all exist and owns them for its whole life; the pieces never
// delete nor reparent them.
struct ControlesExplorateur {
    // The local pane: drive, folder and file lists, the comparison list of
    // the local files (List1) and the sorted list (List3).
    ListeLecteurs* drvLocal = nullptr;
    ListeDossiers* dirLocal = nullptr;
    ListeFichiers* filLocal = nullptr;
    QListWidget* List1 = nullptr;
    QListWidget* List3 = nullptr;
    // The site pane: its frame, folder and file trees, and the comparison
    // list of the server's files (List2).
    QGroupBox* fraSite = nullptr;
    QTreeWidget* trvSiteDir = nullptr;
    QTreeWidget* trvSiteFil = nullptr;
    QListWidget* List2 = nullptr;
    // The counts under the panes (0 local, 1 site).
    QLabel* LabNB[2] = {};
    // The toolbars' images, 11 each (BTL(i), BTs(i); the hidden picture
    // holders among the local ones).
    QWidget* const* BTL = nullptr;
    QWidget* const* BTs = nullptr;
    // The size label of the tooltip box, the connection state, "Charger Site".
    QLabel* LTTT = nullptr;
    QLabel* panneauEtat = nullptr;
    QPushButton* Command1 = nullptr;
};
