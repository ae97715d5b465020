#pragma once
#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <QIcon>
#include <QObject>
#include <QString>

class QTreeWidget;
class QTreeWidgetItem;

// The two trees of the explorer's site pane, filled from one listing of a
// server folder. The folder tree holds the path from the root down to the
// listed folder (the root's text is the host's name), each node expanded
// and the child of the one above, then the listed folder's subfolders under
// it; the file tree holds the listed folder's files, flat. Every node is
// keyed by its server path: a folder's ends with "/" ("/" for the root), a
// file's is its folder's followed by its name.
//
// A listing may also keep the folder tree (actualiserChemin): every node
// stays, the missing path nodes are added, and the listed folder's
// subfolders become those of the new listing (retirerAbsents).
//
// The trees are changed only through this class; removing nodes by other
// means is noticed and only makes later look-ups fail.
class ArbresSite {
public:
    // Pictures of the folder tree (indexes of the explorer's image list).
    enum Image { SousDossier = 1, DossierDuChemin = 2, Racine = 11 };
    // Item data: the key, and the picture's index.
    static constexpr int RoleCle = Qt::UserRole;
    static constexpr int RoleImage = Qt::UserRole + 1;

    ArbresSite(QTreeWidget* dossiers, QTreeWidget* fichiers, QHash<int, QIcon> images);
    ~ArbresSite();
    ArbresSite(const ArbresSite&) = delete;
    ArbresSite& operator=(const ArbresSite&) = delete;

    void vider();
    // Adds the path nodes of `chemin` (a working copy is read up to each
    // "/") and answers the last one's key, the listed folder's; empty when
    // the path holds no "/".
    QString construireChemin(const QString& chemin, const QString& hote);
    // The file tree emptied and the folder tree kept, with the path nodes
    // of `chemin` it lacks added (a node already there keeps its place,
    // picture and children); answers as construireChemin.
    QString actualiserChemin(const QString& chemin, const QString& hote);
    // The listed folder's subfolders whose keys `presents` lacks removed,
    // with everything below them.
    void retirerAbsents(const QSet<QString>& presents);
    // One entry of a listing (see ListageSite::entrees): a key beginning
    // with "?" is a subfolder of the listed folder, any other a file.
    void ajouter(const QString& cle, const QString& element);
    // Entries debut to fin - 1 of `paires`, as ajouter() adds each in turn,
    // each tree taking its new nodes in one insertion.
    void ajouterLot(const QList<QPair<QString, QString>>& paires, qsizetype debut, qsizetype fin);
    // Selects the folder node of that key; false, and no node selected,
    // when there is none.
    bool selectionner(const QString& cle);

    QTreeWidgetItem* dossier(const QString& cle) const;
    // The key of the selected folder node, empty when none is selected.
    QString cleSelectionnee() const;
    // The selected folder node, none when none is selected.
    QTreeWidgetItem* noeudSelectionne() const;
    // The highlighted file node (current and selected), none when none is.
    QTreeWidgetItem* fichierSurligne() const;
    int nombreFichiers() const;

    static QString cle(const QTreeWidgetItem* noeud);
    static int image(const QTreeWidgetItem* noeud);

private:
    QTreeWidgetItem* noeud(const QString& cle, const QString& texte, int image);

    QTreeWidget* m_dossiers;
    QTreeWidget* m_fichiers;
    QHash<int, QIcon> m_images;
    QHash<QString, QTreeWidgetItem*> m_parCle;
    QString m_cleListee;
    QMetaObject::Connection m_remiseAZero;
    QMetaObject::Connection m_retrait;
    // Nodes removed by retirerAbsents, whose keys go with them.
    bool m_retraitInterne = false;
};
