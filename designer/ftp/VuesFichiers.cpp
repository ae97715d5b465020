/*
 * Builds and toggles the two overlay views of the explorer's files from the widgets in the
 * controls bundle. The comparison uses List1 over the local file list and List2 over the site file
 * tree; the sorted view uses List3 over the local files. RecDelta_Click takes the names both panes
 * already show and filters them with absents. Vert_Click reads each local file's date or size from
 * disk, sorts the entries with TriSelection and lists them in reverse. Both views keep their state
 * in the widgets themselves (visibility and List3's "Tag" property) plus ListeCliquee, and rewrite
 * the file counts and toolbar images on every click.
 */
#include "VuesFichiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"
#include "ListageSite.h"
#include "ListeFichiers.h"
#include "LocaleSysteme.h"
#include "TailleFichierLocal.h"
#include "TransfertFichier.h"
#include "Sablier.h"
#include "ControlesExplorateur.h"
#include "FenetreOccupee.h"
#include "HoteExplorateur.h"
#include "ModelesExplorateur.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QSet>
#include <QToolButton>
#include <QTreeWidget>
#include <vector>

namespace {
// Suffix of the counts shown under both panes, e.g. "12 fichiers.".
const QString fichiers = QStringLiteral(" fichiers.");

// A name of the site's comparison list, which keeps its names in
// alphabetical order without regard to case.
class NomSansCasse : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Used by List2, whose sorting is turned on, so the site names there sort as "a, B, c" rather
    // than "B, a, c"; names differing only by case compare as equal.
    bool operator<(const QListWidgetItem& autre) const override
    {
        return text().compare(autre.text(), Qt::CaseInsensitive) < 0;
    }
};
}

VuesFichiers::VuesFichiers(HoteExplorateur& hote, const ControlesExplorateur& controles,
                           const ModelesExplorateur& modeles)
    : f(hote)
    , c(controles)
    , m(modeles)
{
}

// The set gives each lookup constant time. Duplicates in noms are each kept, and an empty autres
// returns noms whole. Example: noms {a, B, c}, autres {b, c} gives {a, B}, since "B" and "b"
// differ.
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
    // Leaf count rounded up to a power of two so the tree is complete; n = 5 gives 8 leaves at
    // indices 8 to 15, with leaves 13 to 15 left at -1.
    qsizetype feuilles = 1;
    while (feuilles < n)
        feuilles *= 2;
    // Each node holds the position of the first smallest key below it; -1: none.
    std::vector<qsizetype> arbre(size_t(2 * feuilles), -1);
    // The strict < keeps the left, lower position on equal keys, which makes each root the first
    // smallest key.
    const auto gagnant = [&entrees](qsizetype gauche, qsizetype droite) {
        if (gauche < 0)
            return droite;
        if (droite < 0)
            return gauche;
        return entrees.at(droite).cle < entrees.at(gauche).cle ? droite : gauche;
    };
    // Walks from the leaf's parent to the root, rebuilding each node from its two children after
    // the key at that position changed or left.
    const auto remonter = [&](qsizetype position) {
        for (qsizetype k = (feuilles + position) / 2; k >= 1; k /= 2)
            arbre[size_t(k)] = gagnant(arbre[size_t(2 * k)], arbre[size_t(2 * k + 1)]);
    };
    for (qsizetype i = 0; i < n; ++i)
        arbre[size_t(feuilles + i)] = i;
    for (qsizetype k = feuilles - 1; k >= 1; --k)
        arbre[size_t(k)] = gagnant(arbre[size_t(2 * k)], arbre[size_t(2 * k + 1)]);
    // Keys 3, 1, 2, 1: the root gives position 1, so positions 0 and 1 swap to 1, 3, 2, 1. Leaf 1
    // now holds the 3 and is rebuilt, then leaf 0 is retired. The root then gives position 3, and
    // the next swap yields 1, 1, 2, 3.
    for (qsizetype i = 0; i < n; ++i) {
        const qsizetype m = arbre[1];
        if (m != i) {
            entrees.swapItemsAt(i, m);
            remonter(m);
        }
        // Position i is placed for good, so its leaf leaves the contest before the next root is
        // read.
        arbre[size_t(feuilles + i)] = -1;
        remonter(i);
    }
}

// Any click while the comparison shows closes it, whichever image was clicked; otherwise the view
// is built from the names both panes show now.
void VuesFichiers::RecDelta_Click(int index)
{
    ListeCliquee = index;
    const Sablier sablier;
    c.List3->hide();
    c.List3->setProperty("Tag", QString());
    if (!c.List1->isHidden()) {
        c.List1->hide();
        c.List2->hide();
    } else {
        QStringList locaux;
        for (int i = 0; i < c.filLocal->count(); ++i)
            locaux << c.filLocal->item(i)->text();
        QStringList site;
        for (int i = 0; i < c.trvSiteFil->topLevelItemCount(); ++i)
            site << c.trvSiteFil->topLevelItem(i)->text(0);
        // Index 0 reduces only the local side (local names the site lacks, beside every site
        // name); index 1 reduces only the site side.
        const QStringList liste1 = index == 0 ? absents(locaux, site) : locaux;
        const QStringList liste2 = index == 1 ? absents(site, locaux) : site;
        c.List1->clear();
        c.List1->addItems(liste1);
        c.List1->setGeometry(c.filLocal->geometry());
        c.List1->show();
        c.List1->raise();
        c.List2->clear();
        // Added as NomSansCasse items so List2's sorting orders them without regard to case.
        for (const QString& nom : liste2)
            c.List2->addItem(new NomSansCasse(nom));
        c.List2->setGeometry(c.trvSiteFil->geometry());
        c.List2->show();
        c.List2->raise();
    }
    // Read after the toggle above: true when the view was just built, false when it was just
    // closed.
    const bool comparaison = !c.List1->isHidden();
    c.filLocal->setVisible(!comparaison);
    if (comparaison)
        c.trvSiteFil->hide();
    else
        m.listage->montreFichiers();
    if (comparaison) {
        c.LabNB[0]->setText(QString::number(c.List1->count()) + fichiers);
        c.LabNB[1]->setText(QString::number(c.List2->count()) + fichiers);
    } else {
        c.LabNB[0]->setText(QString::number(c.filLocal->count()) + fichiers);
        c.LabNB[1]->setText(QString::number(c.trvSiteFil->topLevelItemCount()) + fichiers);
    }
    // Only the comparison shows the transfer images for the selected files, and it hides the
    // folder and file commands except deleting a file.
    c.BTL[10]->setVisible(comparaison);
    c.BTs[10]->setVisible(comparaison);
    for (int i : {1, 2, 3, 5})
        c.BTL[i]->setVisible(!comparaison);
    c.BTL[4]->show();
}

// List1 is hidden first so that RecDelta_Click rebuilds the view instead of taking the click as a
// close.
void VuesFichiers::refaitComparaison()
{
    c.List1->hide();
    RecDelta_Click(ListeCliquee);
}

// The comparison is closed before anything else, so the two views never show together.
void VuesFichiers::Vert_Click(int index)
{
    const QString mot = index == 0 ? QStringLiteral("DATE") : QStringLiteral("TAILLE");
    c.List1->hide();
    c.List2->hide();
    c.BTs[10]->hide();
    m.listage->montreFichiers();
    // The Tag names the sort on show; the same image clicked again closes it, while the other
    // image sorts again by its own key.
    if (c.List3->property("Tag").toString() == mot) {
        c.List3->hide();
        c.List3->setProperty("Tag", QString());
    } else {
        c.List3->setProperty("Tag", mot);
        const Sablier sablier;
        const QString dossier = versNatif(c.filLocal->chemin());
        QList<Entree> entrees;
        entrees.reserve(c.filLocal->count());
        for (int i = 0; i < c.filLocal->count(); ++i) {
            const QString nom = c.filLocal->item(i)->text();
            const QFileInfo info(CheminWindows::dansLeDossier(dossier, nom));
            // The key is milliseconds since the epoch for dates, bytes for sizes.
            entrees.append({index == 0 ? info.lastModified().toMSecsSinceEpoch() : info.size(), nom});
        }
        TriSelection(entrees);
        c.List3->clear();
        // Ascending order read backwards gives newest or largest first; equal keys come out in the
        // reverse of TriSelection's order.
        for (qsizetype i = entrees.size() - 1; i >= 0; --i)
            c.List3->addItem(entrees.at(i).nom);
        c.List3->show();
        c.List3->raise();
    }
    const bool tri = !c.List3->isHidden();
    // While sorted, the toolbar commands 1 to 5 hide and only the transfer image shows.
    for (int i = 1; i <= 5; ++i)
        c.BTL[i]->setVisible(!tri);
    c.BTL[10]->setVisible(tri);
    if (!tri) {
        c.List1->hide();
        c.filLocal->show();
    }
    c.LabNB[0]->setText(QString::number(c.List3->count()) + fichiers);
}

void VuesFichiers::appuiListe3()
{
    const QListWidgetItem* element = c.List3->currentItem();
    if (!element)
        return;
    const QString nom = element->text();
    // The file is read again at the press, so its size and date are those of now, not of the sort.
    const QFileInfo fichier(TransfertFichier::cheminLocal(c.filLocal->chemin(), nom));
    // Gone since the sort: nothing to tell but that.
    if (!fichier.isFile()) {
        c.LTTT->clear();
        f.EcritJournal(nom + QStringLiteral(" : fichier introuvable"), QStringLiteral("Ro"));
        return;
    }
    // The same size text goes to the tooltip label and to the log line.
    const QString taille = TexteTailleLocal(fichier.size());
    c.LTTT->setText(taille);
    const QDateTime date = fichier.lastModified();
    f.EcritJournal(nom + QStringLiteral(" : ") + taille + QStringLiteral(" (Version du ")
                       + LocaleSysteme::dateCourte(date.date()) + u' ' + LocaleSysteme::heure(date.time()) + u')',
                   QStringLiteral("Pi"));
}
