#pragma once
#include "ReglesGlisser.h"

#include <QPixmap>
#include <QPoint>
#include <functional>

class GlisserDeposer;
class QAbstractItemView;
class QMouseEvent;
class QWidget;

// The drags between the explorer's panes: which of its seven lists and trees
// a widget belongs to, the drag pictures (held by the hidden images among the
// local toolbar's widgets), the press that arms a drag, the folder drag of the
// site tree with its pointers, and the drop. A drop made while sizes of
// pressed server files are on their way waits for the last answer.
class GlissementsExplorateur {
public:
    struct Controles {
        QAbstractItemView* dirLocal = nullptr;
        QAbstractItemView* filLocal = nullptr;
        QAbstractItemView* List1 = nullptr;
        QAbstractItemView* List2 = nullptr;
        QAbstractItemView* List3 = nullptr;
        QAbstractItemView* trvSiteDir = nullptr;
        QAbstractItemView* trvSiteFil = nullptr;
    };
    // `images` holds 11 widgets, the picture holders among them (QLabel);
    // `depot` carries out a drop, told whether a site folder was dragged and
    // where (screen position) the button came up.
    using Depot = std::function<void(QWidget* source, QWidget* cible, bool dossierGlisse, const QPoint& global)>;
    GlissementsExplorateur(QWidget* fenetre, const Controles& controles, QWidget* const* images, Depot depot);
    ~GlissementsExplorateur();

    ReglesGlisser::Controle controle(const QWidget* w) const;
    // The control `w` belongs to (itself or a parent), nullptr when none.
    QWidget* controleDe(QWidget* w) const;
    // The picture of image `index`, null when it holds none.
    QPixmap image(int index) const;

    // A mouse press anywhere in the panes: true when it was the left button
    // (its screen position is kept for the drag).
    bool appui(const QMouseEvent& souris);
    bool appuiGauche() const { return m_appuiGauche; }
    // Arms a drag from `source` at the last press; a press anywhere but the
    // site folder tree ends a folder drag.
    void commencer(QWidget* source);
    // The pointer over the local folder list: the drop picture while a site
    // folder is dragged, the normal pointers otherwise.
    void survolDossierLocal();
    // A press on the site folder tree arms the folder drag (and a drag when
    // it is the left button); the release disarms it.
    void appuiDossierSite(bool gauche);
    void finDossierSite();
    bool dossierGlisse() const { return m_dossierGlisse; }
    // The size of a pressed server file asked, then answered.
    void tailleDemandee();
    void tailleRecue();
    void abandonner();

private:
    void deposer(QWidget* source, QWidget* cible, const QPoint& global);

    QWidget* m_fenetre;
    Controles m_controles;
    QWidget* const* m_images;
    Depot m_depot;
    GlisserDeposer* m_glisser;
    QPoint m_appui;
    bool m_appuiGauche = false;
    bool m_dossierGlisse = false;
    int m_taillesEnCours = 0;
    std::function<void()> m_depotEnAttente;
};
