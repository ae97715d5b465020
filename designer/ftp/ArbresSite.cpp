#include "ArbresSite.h"

#include <QTreeWidget>

ArbresSite::ArbresSite(QTreeWidget* dossiers, QTreeWidget* fichiers, QHash<int, QIcon> images)
    : m_dossiers(dossiers)
    , m_fichiers(fichiers)
    , m_images(std::move(images))
{
    // Nodes removed behind our back: no key may lead to them any more.
    QAbstractItemModel* modele = m_dossiers->model();
    m_remiseAZero =
        QObject::connect(modele, &QAbstractItemModel::modelAboutToBeReset, m_dossiers, [this] { m_parCle.clear(); });
    m_retrait =
        QObject::connect(modele, &QAbstractItemModel::rowsAboutToBeRemoved, m_dossiers, [this] { m_parCle.clear(); });
}

ArbresSite::~ArbresSite()
{
    QObject::disconnect(m_remiseAZero);
    QObject::disconnect(m_retrait);
}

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
    m_parCle.clear();
    m_cleListee.clear();
}

QString ArbresSite::construireChemin(const QString& chemin, const QString& hote)
{
    QString reste = chemin;
    QTreeWidgetItem* dernier = nullptr;
    while (reste.contains(u'/')) {
        const qsizetype barre = reste.indexOf(u'/');
        QTreeWidgetItem* n;
        if (!dernier) {
            n = noeud(reste.left(barre + 1), hote, Racine);
            m_dossiers->addTopLevelItem(n);
        } else {
            const QString segment = reste.left(barre);
            n = noeud(cle(dernier) + segment + u'/', segment, DossierDuChemin);
            dernier->addChild(n);
        }
        m_parCle.insert(cle(n), n);
        reste = reste.mid(barre + 1);
        dernier = n;
        dernier->setExpanded(true);
    }
    m_cleListee = dernier ? cle(dernier) : QString();
    return m_cleListee;
}

void ArbresSite::ajouter(const QString& cleEntree, const QString& element)
{
    ajouterLot({{cleEntree, element}}, 0, 1);
}

void ArbresSite::ajouterLot(const QList<QPair<QString, QString>>& paires, qsizetype debut, qsizetype fin)
{
    QTreeWidgetItem* liste = dossier(m_cleListee);
    QList<QTreeWidgetItem*> dossiers, fichiers;
    for (qsizetype i = debut; i < fin; ++i) {
        const QString& cleEntree = paires.at(i).first;
        const QString& element = paires.at(i).second;
        if (cleEntree.startsWith(u'?')) {
            const QString c = cleEntree.mid(1);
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
    if (!dossiers.isEmpty())
        liste->addChildren(dossiers);
    if (!fichiers.isEmpty())
        m_fichiers->addTopLevelItems(fichiers);
}

bool ArbresSite::selectionner(const QString& c)
{
    QTreeWidgetItem* n = dossier(c);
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
    const QList<QTreeWidgetItem*> choisis = m_dossiers->selectedItems();
    return choisis.isEmpty() ? QString() : cle(choisis.first());
}

int ArbresSite::nombreFichiers() const
{
    return m_fichiers->topLevelItemCount();
}

QString ArbresSite::cle(const QTreeWidgetItem* n)
{
    return n ? n->data(0, RoleCle).toString() : QString();
}

int ArbresSite::image(const QTreeWidgetItem* n)
{
    return n ? n->data(0, RoleImage).toInt() : 0;
}
