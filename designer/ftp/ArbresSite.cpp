/*
 * Keeps the folder and file trees of a server listing in step with an index from server path to
 * folder node, so later look-ups by key never walk the tree. construireChemin or actualiserChemin
 * builds the path and records the listed folder's key; ajouterLot and retirerAbsents then work
 * under the node of that key, and before any path is built subfolder entries are skipped while
 * files still go in. Two model connections drop the whole index whenever folder nodes vanish by
 * other means, and the m_retraitInterne flag spares it while retirerAbsents removes nodes whose
 * keys it has already dropped.
 */
#include "ArbresSite.h"

#include <QTreeWidget>

ArbresSite::ArbresSite(QTreeWidget* dossiers, QTreeWidget* fichiers, QHash<int, QIcon> images)
    : m_dossiers(dossiers)
    , m_fichiers(fichiers)
    , m_images(std::move(images))
{
    // Nodes removed behind our back: no key may lead to them any more.
    QAbstractItemModel* modele = m_dossiers->model();
    // A reset takes every node, so the index is emptied whole.
    m_remiseAZero =
        QObject::connect(modele, &QAbstractItemModel::modelAboutToBeReset, m_dossiers, [this] { m_parCle.clear(); });
    // A removal from elsewhere does not say which keys went, so every key is dropped;
    // retirerAbsents raises the flag because it has pruned its own keys already.
    m_retrait = QObject::connect(modele, &QAbstractItemModel::rowsAboutToBeRemoved, m_dossiers, [this] {
        if (!m_retraitInterne)
            m_parCle.clear();
    });
}

ArbresSite::~ArbresSite()
{
    // The lambdas capture this; disconnecting keeps them from running on a destroyed object while
    // the tree lives on.
    QObject::disconnect(m_remiseAZero);
    QObject::disconnect(m_retrait);
}

// The key and picture index live in the item's data, which is where cle() and image() read them
// back.
QTreeWidgetItem* ArbresSite::noeud(const QString& cle, const QString& texte, int image)
{
    auto* n = new QTreeWidgetItem(QStringList{texte});
    n->setData(0, RoleCle, cle);
    n->setData(0, RoleImage, image);
    n->setIcon(0, m_images.value(image));
    return n;
}

void ArbresSite::vider()
{
    m_dossiers->clear();
    m_fichiers->clear();
    // The index and the listed key go with the nodes, so no key is left leading to a deleted node.
    m_parCle.clear();
    m_cleListee.clear();
}

// Example: "/a/b/x" with host "srv" gives the root keyed "/" with text "srv", then "/a/" and
// "/a/b/"; "x" has no "/" after it and is ignored, so "/a/b/" is answered. The root's key is
// whatever comes before the first "/" followed by "/".
QString ArbresSite::construireChemin(const QString& chemin, const QString& hote)
{
    QString reste = chemin;
    QTreeWidgetItem* dernier = nullptr;
    while (reste.contains(u'/')) {
        const qsizetype barre = reste.indexOf(u'/');
        const QString segment = reste.left(barre);
        const QString c = dernier ? cle(dernier) + segment + u'/' : reste.left(barre + 1);
        QTreeWidgetItem* n = m_parCle.value(c);
        // A node already indexed is reused, so on a refresh it keeps its place, picture and
        // children.
        if (!n) {
            n = dernier ? noeud(c, segment, DossierDuChemin) : noeud(c, hote, Racine);
            if (dernier)
                dernier->addChild(n);
            else
                m_dossiers->addTopLevelItem(n);
            m_parCle.insert(c, n);
        }
        reste = reste.mid(barre + 1);
        dernier = n;
        // Every node on the path is expanded, reused ones included.
        dernier->setExpanded(true);
    }
    // Remembered for ajouterLot and retirerAbsents, which add under and prune this node.
    m_cleListee = dernier ? cle(dernier) : QString();
    return m_cleListee;
}

QString ArbresSite::actualiserChemin(const QString& chemin, const QString& hote)
{
    // Files are listed flat, so all of them are rebuilt from the new listing.
    m_fichiers->clear();
    return construireChemin(chemin, hote);
}

void ArbresSite::retirerAbsents(const QSet<QString>& presents)
{
    QTreeWidgetItem* liste = dossier(m_cleListee);
    if (!liste)
        return;
    // Walked backwards so that takeChild(i) never shifts a child not yet visited.
    for (int i = liste->childCount() - 1; i >= 0; --i) {
        QTreeWidgetItem* n = liste->child(i);
        if (presents.contains(cle(n)))
            continue;
        // The keys of the node and of every node below it go first.
        const QString prefixe = cle(n);
        // A folder key ends with "/", so the prefix catches the node and everything below it; the
        // keys go before the delete so none outlives its node.
        for (auto k = m_parCle.begin(); k != m_parCle.end();)
            k = k.key().startsWith(prefixe) ? m_parCle.erase(k) : std::next(k);
        // Without the flag, the rowsAboutToBeRemoved handler would clear the whole index.
        m_retraitInterne = true;
        delete liste->takeChild(i);
        m_retraitInterne = false;
    }
}

void ArbresSite::ajouter(const QString& cleEntree, const QString& element)
{
    ajouterLot({{cleEntree, element}}, 0, 1);
}

void ArbresSite::ajouterLot(const QList<QPair<QString, QString>>& paires, qsizetype debut, qsizetype fin)
{
    // None before any path is built; subfolder entries are then skipped.
    QTreeWidgetItem* liste = dossier(m_cleListee);
    QList<QTreeWidgetItem*> dossiers, fichiers;
    for (qsizetype i = debut; i < fin; ++i) {
        const QString& cleEntree = paires.at(i).first;
        const QString& element = paires.at(i).second;
        if (cleEntree.startsWith(u'?')) {
            const QString c = cleEntree.mid(1);
            // A subfolder already indexed is skipped, so relisting never adds a second node for
            // it.
            if (!liste || m_parCle.contains(c))
                continue;
            QTreeWidgetItem* n = noeud(c, element, SousDossier);
            dossiers << n;
            m_parCle.insert(c, n);
        } else {
            auto* n = new QTreeWidgetItem(QStringList{element});
            n->setData(0, RoleCle, cleEntree);
            fichiers << n;
        }
    }
    // Each tree gets one insertion for the whole batch.
    if (!dossiers.isEmpty())
        liste->addChildren(dossiers);
    if (!fichiers.isEmpty())
        m_fichiers->addTopLevelItems(fichiers);
}

bool ArbresSite::selectionner(const QString& c)
{
    QTreeWidgetItem* n = dossier(c);
    // Cleared first, so a failed look-up leaves nothing selected.
    m_dossiers->clearSelection();
    if (!n)
        return false;
    m_dossiers->setCurrentItem(n);
    n->setSelected(true);
    m_dossiers->scrollToItem(n);
    return true;
}

QTreeWidgetItem* ArbresSite::dossier(const QString& c) const
{
    return c.isEmpty() ? nullptr : m_parCle.value(c);
}

QString ArbresSite::cleSelectionnee() const
{
    return cle(noeudSelectionne());
}

QTreeWidgetItem* ArbresSite::noeudSelectionne() const
{
    const QList<QTreeWidgetItem*> choisis = m_dossiers->selectedItems();
    return choisis.isEmpty() ? nullptr : choisis.first();
}

QTreeWidgetItem* ArbresSite::fichierSurligne() const
{
    QTreeWidgetItem* n = m_fichiers->currentItem();
    // The current item counts only while it is also selected.
    return n && n->isSelected() ? n : nullptr;
}

int ArbresSite::nombreFichiers() const
{
    return m_fichiers->topLevelItemCount();
}

QString ArbresSite::cle(const QTreeWidgetItem* n)
{
    // A null node gives an empty key, and image() gives picture 0.
    return n ? n->data(0, RoleCle).toString() : QString();
}

int ArbresSite::image(const QTreeWidgetItem* n)
{
    return n ? n->data(0, RoleImage).toInt() : 0;
}
