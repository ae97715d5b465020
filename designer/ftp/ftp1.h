#pragma once
#include "ArbresSite.h"
#include "ConnexionsSite.h"
#include "ControlesExplorateur.h"
#include "DossiersLocaux.h"
#include "FenetreOccupee.h"
#include "GlissementsExplorateur.h"
#include "HoteExplorateur.h"
#include "ModelesExplorateur.h"
#include "SuiviTransfertDossier.h"

#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QStyle>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class BulleOutils;
class TransfertsJournalises;
class CadreProgression;
class CommandesLocales;
class CommandesSite;
class EchangesExplorateur;
class ListageSite;
class VuesFichiers;
class TransfertsGlisses;
class JournalActions;
class ListeDossiers;
class ListeFichiers;
class ListeLecteurs;
class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The FTP site explorer ("Serveur FTP"): the author's machine in the local
// pane (drive, folder and file lists), the course server in the site pane
// (the listed folder's path and subfolders, and its files), the action log
// and the connection buttons below, the connection state in the status bar.
//
// Opened from the designer's main window, which stays hidden until the
// explorer closes. At opening it puts back the local folders of its last
// use and, with "Connexion Auto" on, connects with the course server's
// stored settings (asking for the missing ones, kept in EtatFTP) and lists
// the server folder of its last use. At closing it saves its folders,
// removes its viewing folder and ends its exchanges with the server.
//
// Files and folders move between the panes by drag and drop inside the
// window (see GlisserDeposer and ReglesGlisser): a press on a list or tree
// arms a drag, the pointer shows the drag pictures held by the hidden images
// BTL(0), BTL(7), BTL(8) and BTL(9), and the release over the other pane
// transfers (see GlissementsExplorateur). The site toolbar is CommandesSite,
// the drops and the folder upload TransfertsGlisses.
//
// The exchanges with the server run on a worker of their own
// (EchangesExplorateur): the window keeps answering while one runs, shows
// the hourglass where the author waits for the server, and refuses every
// other command of the author that reaches the server meanwhile. A folder
// transfer's "Annuler" stops the file on its way (the copy it would have
// replaced stays whole) and the files after it. Closing the window during a
// command stops it and closes the window once it ended. The window deletes
// itself when it closes.
//
// The pieces beside it (the toolbars' commands, the views of the files, the
// listing, the connections, the drops) reach the window only through
// HoteExplorateur, its controls (ControlesExplorateur) and each other
// (ModelesExplorateur).
class ftp1 : public FenetreOccupee, private HoteExplorateur {
    Q_OBJECT
public:
    // Settings of the designer's application.
    static const QString sectionPath;
    static const QString sectionData;
    static const QString cleConAuto;
    static const QString cleDrvloc;
    static const QString cleDirloc;
    static const QString cleFilloc;
    static const QString clePathSite;

    // `principale` is hidden by the caller and shown again when the explorer closes.
    explicit ftp1(QWidget* principale, QWidget* parent = nullptr);
    ~ftp1() override;

    // The opening: the FTP client, the local folders, the automatic
    // connection, then the connection dialog when a credential is missing.
    // The window shows at once with the automatic connection, else at the end.
    void charger();

    // ---- Operations the explorer's commands share -----------------------------
    // One line of the log in a colour code ("BF", "Ve", "Ro", "Am", "Pi").
    void EcritJournal(const QString& texte, const QString& code) override;
    // Lists a server folder ("/", "/a/b/") into the two site trees, then
    // runs `apres` (see ListageSite).
    void ChargeSite(const QString& chemin, std::function<void()> apres = {});
    void EffaceProgression();
    void AfficheProgression(double fait, int total, double octets, double ecoule);
    // Back to the normal view of the files: comparison and sorted lists
    // hidden, the normal buttons shown.
    void MasqueListes();
    // "Nouvelle connexion": the connection dialog, then a connection to
    // what it left and the server's root.
    void procedureConnexion();
    // "Reconnecter": connects again with the current credentials and lists
    // the selected server folder.
    void Reconnecte();

    // The folder selected in the site tree (its server path), empty when none.
    QString dossierSite() const;
    // The highlighted server file, none when no file is highlighted.
    QTreeWidgetItem* fichierSurligne() const;
    ArbresSite& arbres() { return *m_arbres; }
    EchangesExplorateur& echanges() { return *m_echanges; }
    // A command runs or an answer of the server is awaited.
    bool enEchange() const;

    // The automatic-connection option ("Connexion Auto").
    bool connexionAuto() const;
    void setConnexionAuto(bool oui);
    // The hourglass from the dialog's "OK" until the connection procedure ends.
    void sablierConnexion();

    // A folder of the site tree is being dragged.
    bool dossierGlisse() const { return m_glissements->dossierGlisse(); }
    // The last folder transfer was asked to stop ("Annuler").
    bool transfertAnnule() const { return m_suiviDossier->annule(); }
    // What shows the connection dialog (ftp2 by default).
    void setAfficheConnexion(std::function<void()> affiche) { m_connexions->setAfficheConnexion(std::move(affiche)); }
    // Where the local lists stand, and putting them there (see DossiersLocaux).
    DossiersLocaux dossiersLocaux() const { return DossiersLocaux::de(m_controles); }
    void placerDossiersLocaux(const DossiersLocaux& d) { d.placer(*this, m_controles); }

protected:
    // A close during a command stops the server call running; the window
    // closes once the command ends.
    void arreterTravail() override;
    void partir() override;
    // The busy pointer over the window while a command runs.
    void occupationChangee(bool occupee) override;
    void resizeEvent(QResizeEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    FenetreOccupee& fenetre() override { return *this; }

    void construire();
    void construireLocal();
    void construireSite();
    void construireAction();
    QGroupBox* volet(const QString& titre, const QString& nom);
    // The images 1 to 6 and 10 of a toolbar, named nom(index).
    void barreOutils(QWidget* cadre, const QString& nom, QWidget** boutons, QStyle::StandardPixmap ouvrir,
                     QStyle::StandardPixmap transfert, const std::function<void(int)>& clic);
    QToolButton* image(QWidget* cadre, const QString& nom, const QIcon& icone, int gauche);
    QLabel* porteImage(QWidget* cadre, const QString& nom, const QIcon& icone);
    void disposer();
    void montrer();

    // The steps of the opening and of the connections.
    void lireDossiersLocaux();
    // The end of the opening: the connection dialog when a credential is
    // missing, then the window shown.
    void finirChargement(const Tache& tache);
    void listerDossierChoisi();
    void appuiFichier(const QPoint& position);

    // Local pane.
    // Back to the normal files from the comparison view (its lists and
    // transfer buttons hidden).
    void quitteComparaison();
    void changeLecteur(QChar lettre) override;
    void changeDossier() override;
    void montreNombreLocal() override;

    // Shared by the pieces (see HoteExplorateur).
    void journal(const QString& evenement, const QString& code) override;
    void rafraichirLocal() override;
    QString dossierLocalSurligne() const override;

    QPointer<QWidget> m_principale;
    // What the pieces below see of the window and of each other; both
    // outlive them.
    ControlesExplorateur m_controles;
    ModelesExplorateur m_modeles;
    std::unique_ptr<ArbresSite> m_arbres;
    std::unique_ptr<EchangesExplorateur> m_echanges;
    std::unique_ptr<ListageSite> m_listageSite;
    std::unique_ptr<ConnexionsSite> m_connexions;
    std::unique_ptr<CommandesSite> m_commandesSite;
    std::unique_ptr<CommandesLocales> m_commandesLocales;
    std::unique_ptr<VuesFichiers> m_vues;
    std::unique_ptr<TransfertsGlisses> m_glisses;
    std::unique_ptr<BulleOutils> m_bulle;
    std::unique_ptr<TransfertsJournalises> m_transferts;
    std::unique_ptr<SuiviTransfertDossier> m_suiviDossier;
    std::unique_ptr<GlissementsExplorateur> m_glissements;
    bool m_montree = false;

    QGroupBox *m_fraLocal = nullptr, *m_fraSite = nullptr, *m_fraAction = nullptr;
    ListeLecteurs* m_drvLocal = nullptr;
    ListeDossiers* m_dirLocal = nullptr;
    ListeFichiers* m_filLocal = nullptr;
    QWidget* m_BTL[11] = {};
    QWidget* m_BTs[11] = {};
    QToolButton* m_RecDelta[2] = {};
    QToolButton* m_Vert[2] = {};
    QLabel* m_LabNB[2] = {};
    QListWidget *m_List1 = nullptr, *m_List2 = nullptr, *m_List3 = nullptr;
    QTreeWidget *m_trvSiteDir = nullptr, *m_trvSiteFil = nullptr;
    JournalActions* m_TxtAction = nullptr;
    QPushButton *m_Command1 = nullptr, *m_Command2 = nullptr, *m_Command6 = nullptr;
    CadreProgression* m_Frame1 = nullptr;
    QLabel* m_LTTT = nullptr;
    QStatusBar* m_stbEtat = nullptr;
    QLabel* m_panneauEtat = nullptr;
    QMenu* m_mnuFichier = nullptr;
    QAction *m_MconAuto = nullptr, *m_mnuConnexion = nullptr;
};
