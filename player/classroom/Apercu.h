#pragma once
#include "FenetreLecteur.h"
#include "Sablier.h"

#include <QList>
#include <QString>
#include <optional>

class ChargeurVignettes;
class ListeFichiers;
class NavigationCours;
class QCheckBox;
class QImage;
class QLabel;
class QListWidget;
class QPushButton;
class VueAgrandie;

// The preview grid: over the whole screen, the course read again from its
// file in a list on the left, and twelve cells showing the entries from the
// list's current item on (at opening, the twelve that end with the current
// entry). "Totale" puts every file of the views folder in place of the
// course. A click on a cell runs its program, shows its exercise or message,
// or shows its view enlarged (VueAgrandie). The player's position in the
// course never changes, and its housekeeping timer stays off while the
// preview is open.
//
// Loading it opens it: when the course file cannot be read, holds no entry
// or no longer reaches the current entry, it says "défaut dans fichier SQD"
// and unloads at once. Thumbnails are decoded at their cell's size away
// from the window's thread (ChargeurVignettes): the grid shows at once with
// the names in the cells' tooltips, and each picture comes as it is ready.
// Only names that can mean nothing but a file of the views folder are read;
// a missing file or one that is no picture leaves its cell empty.
class Apercu : public FenetreLecteur {
    Q_OBJECT
public:
    Apercu(HoteFenetres& principale, const NavigationCours& cours);
    ~Apercu() override;

    // The views folder: line 1 of the course file.
    QString Chemin;
    // Photos ("P...") get their picture: -1 on, 0 off.
    int Photo = -1;

    QListWidget* List1 = nullptr;
    ListeFichiers* File1 = nullptr;
    QCheckBox* Check1 = nullptr; // "Photos"
    QCheckBox* Check2 = nullptr; // "Totale"
    QPushButton* Command1 = nullptr; // "&Retour"
    QList<QLabel*> Ico;
    VueAgrandie* Picture1 = nullptr;

    // The grid drawn again from the course list, from its current item.
    void RemplitGrilleDeroule();
    // The grid drawn again from the folder list, from its selected file.
    void RemplitGrilleDossier();
    // A click on cell `index`.
    void ico_Click(int index);
    // Back to the course: cells emptied, main window shown, preview closed.
    void Command1_Click();
    // Whether thumbnails are still being decoded.
    bool remplissageEnCours() const;

Q_SIGNALS:
    // Every thumbnail asked by the last fill has come (or stayed empty).
    void grilleRemplie();

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void dechargement() override;

private:
    bool ouvrir(const NavigationCours& cours);
    void disposer();
    void viderCellules();
    void remplir(const QStringList& noms, bool dossier);
    void vignette(int cellule, const QImage& image);
    void occupe(bool oui);

    // The main window's views folder, which "Totale" lists.
    QString m_dossierPrincipal;
    ChargeurVignettes* m_chargeur = nullptr;
    std::optional<Sablier> m_sablier; // while the grid fills
};
