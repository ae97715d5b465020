#include "VuesFichiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ListeFichiers.h"
#include "LocaleSysteme.h"
#include "TailleFichierLocal.h"
#include "TransfertFichier.h"
#include "Sablier.h"
#include "ftp1.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

namespace {
const QString fichiers = QStringLiteral(" fichiers.");

// A name of the site's comparison list, which keeps its names in
// alphabetical order without regard to case.
class NomSansCasse : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    bool operator<(const QListWidgetItem& autre) const override
    {
        return text().compare(autre.text(), Qt::CaseInsensitive) < 0;
    }
};
}

VuesFichiers::VuesFichiers(ftp1& fenetre)
    : f(fenetre)
{
}

QStringList VuesFichiers::absents(const QStringList& noms, const QStringList& autres)
{
    const QSet<QString> presents(autres.cbegin(), autres.cend());
    QStringList l;
    for (const QString& nom : noms)
        if (!presents.contains(nom))
            l << nom;
    return l;
}

void VuesFichiers::TriSelection(QList<Entree>& entrees)
{
    // The exchanges of a selection sort (at each position, the first
    // smallest key from there on comes to it), each smallest key found in a
    // tree of minima over the positions still to place: n log n, with the
    // selection sort's order among equal keys.
    const qsizetype n = entrees.size();
    if (n < 2)
        return;
    qsizetype feuilles = 1;
    while (feuilles < n)
        feuilles *= 2;
    // Each node holds the position of the first smallest key below it; -1: none.
    std::vector<qsizetype> arbre(size_t(2 * feuilles), -1);
    const auto gagnant = [&entrees](qsizetype gauche, qsizetype droite) {
        if (gauche < 0)
            return droite;
        if (droite < 0)
            return gauche;
        return entrees.at(droite).cle < entrees.at(gauche).cle ? droite : gauche;
    };
    const auto remonter = [&](qsizetype position) {
        for (qsizetype k = (feuilles + position) / 2; k >= 1; k /= 2)
            arbre[size_t(k)] = gagnant(arbre[size_t(2 * k)], arbre[size_t(2 * k + 1)]);
    };
    for (qsizetype i = 0; i < n; ++i)
        arbre[size_t(feuilles + i)] = i;
    for (qsizetype k = feuilles - 1; k >= 1; --k)
        arbre[size_t(k)] = gagnant(arbre[size_t(2 * k)], arbre[size_t(2 * k + 1)]);
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype m = arbre[1];
        if (m != i) {
            entrees.swapItemsAt(i, m);
            remonter(m);
        }
        arbre[size_t(feuilles + i)] = -1;
        remonter(i);
    }
}

void VuesFichiers::RecDelta_Click(int index)
{
    f.ListeCliquee = index;
    const Sablier sablier;
    f.m_List3->hide();
    f.m_List3->setProperty("Tag", QString());
    if (!f.m_List1->isHidden()) {
        f.m_List1->hide();
        f.m_List2->hide();
    } else {
        QStringList locaux;
        for (int i = 0; i < f.m_filLocal->count(); ++i)
            locaux << f.m_filLocal->item(i)->text();
        QStringList site;
        for (int i = 0; i < f.m_trvSiteFil->topLevelItemCount(); ++i)
            site << f.m_trvSiteFil->topLevelItem(i)->text(0);
        const QStringList liste1 = index == 0 ? absents(locaux, site) : locaux;
        const QStringList liste2 = index == 1 ? absents(site, locaux) : site;
        f.m_List1->clear();
        f.m_List1->addItems(liste1);
        f.m_List1->setGeometry(f.m_filLocal->geometry());
        f.m_List1->show();
        f.m_List1->raise();
        f.m_List2->clear();
        for (const QString& nom : liste2)
            f.m_List2->addItem(new NomSansCasse(nom));
        f.m_List2->setGeometry(f.m_trvSiteFil->geometry());
        f.m_List2->show();
        f.m_List2->raise();
    }
    const bool comparaison = !f.m_List1->isHidden();
    f.m_filLocal->setVisible(!comparaison);
    if (comparaison)
        f.m_trvSiteFil->hide();
    else
        f.montreFichiersSite();
    if (comparaison) {
        f.m_LabNB[0]->setText(QString::number(f.m_List1->count()) + fichiers);
        f.m_LabNB[1]->setText(QString::number(f.m_List2->count()) + fichiers);
    } else {
        f.m_LabNB[0]->setText(QString::number(f.m_filLocal->count()) + fichiers);
        f.m_LabNB[1]->setText(QString::number(f.m_trvSiteFil->topLevelItemCount()) + fichiers);
    }
    f.m_BTL[10]->setVisible(comparaison);
    f.m_BTs[10]->setVisible(comparaison);
    for (int i : {1, 2, 3, 5})
        f.m_BTL[i]->setVisible(!comparaison);
    f.m_BTL[4]->show();
}

void VuesFichiers::Vert_Click(int index)
{
    const QString mot = index == 0 ? QStringLiteral("DATE") : QStringLiteral("TAILLE");
    f.m_List1->hide();
    f.m_List2->hide();
    f.m_BTs[10]->hide();
    f.montreFichiersSite();
    if (f.m_List3->property("Tag").toString() == mot) {
        f.m_List3->hide();
        f.m_List3->setProperty("Tag", QString());
    } else {
        f.m_List3->setProperty("Tag", mot);
        const Sablier sablier;
        const QString dossier = versNatif(f.m_filLocal->chemin());
        QList<Entree> entrees;
        entrees.reserve(f.m_filLocal->count());
        for (int i = 0; i < f.m_filLocal->count(); ++i) {
            const QString nom = f.m_filLocal->item(i)->text();
            const QFileInfo info(CheminWindows::dansLeDossier(dossier, nom));
            entrees.append({index == 0 ? info.lastModified().toMSecsSinceEpoch() : info.size(), nom});
        }
        TriSelection(entrees);
        f.m_List3->clear();
        for (qsizetype i = entrees.size() - 1; i >= 0; --i)
            f.m_List3->addItem(entrees.at(i).nom);
        f.m_List3->show();
        f.m_List3->raise();
    }
    const bool tri = !f.m_List3->isHidden();
    for (int i = 1; i <= 5; ++i)
        f.m_BTL[i]->setVisible(!tri);
    f.m_BTL[10]->setVisible(tri);
    if (!tri) {
        f.m_List1->hide();
        f.m_filLocal->show();
    }
    f.m_LabNB[0]->setText(QString::number(f.m_List3->count()) + fichiers);
}

void VuesFichiers::appuiListe3()
{
    const QListWidgetItem* element = f.m_List3->currentItem();
    if (!element)
        return;
    const QString nom = element->text();
    const QFileInfo fichier(TransfertFichier::cheminLocal(f.m_filLocal->chemin(), nom));
    // Gone since the sort: nothing to tell but that.
    if (!fichier.isFile()) {
        f.m_LTTT->clear();
        f.EcritJournal(nom + QStringLiteral(" : fichier introuvable"), QStringLiteral("Ro"));
        return;
    }
    const QString taille = TexteTailleLocal(fichier.size());
    f.m_LTTT->setText(taille);
    const QDateTime date = fichier.lastModified();
    f.EcritJournal(nom + QStringLiteral(" : ") + taille + QStringLiteral(" (Version du ")
                       + LocaleSysteme::dateCourte(date.date()) + u' ' + LocaleSysteme::heure(date.time()) + u')',
                   QStringLiteral("Pi"));
}
