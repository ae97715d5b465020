#include "LieuxDialogueFichier.h"
#include "CarteLecteurs.h"
#include "DossierProgramme.h"
#include "ModeleFichiersFrancais.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QListView>
#include <QPointer>
#include <QStyle>
#include <QTreeView>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace LieuxDialogueFichier {

namespace {

// The lookup a window made before its dialog (ReperesConnus).
const Reperes* connus = nullptr;

// The side bar of Qt's own file dialog keeps each place's address under
// this role, beside the name it shows.
constexpr int RoleAdresse = Qt::UserRole + 1;

bool formeWindows(const QString& chemin)
{
    return chemin.size() >= 2 && chemin[1] == u':' && chemin[0].isLetter();
}

QListView* barreLaterale(const QFileDialog& dialogue)
{
    return dialogue.findChild<QListView*>(QStringLiteral("sidebar"));
}

QComboBox* regarderDans(const QFileDialog& dialogue)
{
    return dialogue.findChild<QComboBox*>(QStringLiteral("lookInCombo"));
}

// The side bar and the "look in" list rename a place after the folder
// behind it whenever that folder changes: its Windows name is given back
// each time, the drive letter alone in the side bar ("C:"), the whole path
// in the "look in" list ("C:\Tavelinx\21").
void nommer(QAbstractItemModel* modele, bool cheminEntier)
{
    static bool enCours = false;
    if (enCours)
        return;
    enCours = true;
    const CarteLecteurs& carte = CarteLecteurs::courante();
    for (int ligne = 0; ligne < modele->rowCount(); ++ligne) {
        const QModelIndex index = modele->index(ligne, 0);
        const QString dossier = QDir::cleanPath(index.data(RoleAdresse).toUrl().toLocalFile());
        if (dossier.isEmpty())
            continue;
        QString nom;
        if (cheminEntier) {
            nom = carte.versWindows(dossier);
            if (nom.size() == 2)
                nom += u'\\';
        } else {
            for (QChar lettre : carte.lettres())
                if (QDir::cleanPath(carte.racine(lettre)) == dossier)
                    nom = QString(lettre) + u':';
        }
        if (!nom.isEmpty() && index.data().toString() != nom)
            modele->setData(index, nom, Qt::DisplayRole);
    }
    enCours = false;
}

// The details view keeps its size, type and date columns wide enough for
// what they show ("145 octets", "15/12/2026 13:28"), and the dialog opens
// wide enough for them beside a name column of some thirty characters.
void elargir(QFileDialog& dialogue)
{
    dialogue.setViewMode(QFileDialog::Detail);
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!vue || !vue->model())
        return;
    const QFontMetrics mesure(vue->font());
    const int marge = 4 * vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 8;
    // What the widest size, type and date look like (Qt's model and
    // ModeleFichiersFrancais write them so).
    const int minimums[] = {0, mesure.horizontalAdvance(QStringLiteral("1 023,9 Mo")) + marge,
                            mesure.horizontalAdvance(QStringLiteral("Dossier de fichiers")) + marge,
                            mesure.horizontalAdvance(QStringLiteral("30/12/2026 23:59")) + marge};
    const QPointer<QTreeView> v(vue);
    const auto ajuster = [v, minimums] {
        if (!v)
            return;
        for (int colonne = 1; colonne < 4 && colonne < v->header()->count(); ++colonne) {
            v->resizeColumnToContents(colonne);
            v->header()->resizeSection(colonne, std::max(minimums[colonne], v->columnWidth(colonne)));
        }
    };
    ajuster();
    QObject::connect(vue->model(), &QAbstractItemModel::rowsInserted, vue, ajuster, Qt::QueuedConnection);
    QObject::connect(vue->model(), &QAbstractItemModel::layoutChanged, vue, ajuster, Qt::QueuedConnection);
    QObject::connect(&dialogue, &QFileDialog::directoryEntered, vue, ajuster, Qt::QueuedConnection);
    int largeur = mesure.horizontalAdvance(QLatin1Char('x')) * 32 + marge;
    for (int colonne = 1; colonne < 4; ++colonne)
        largeur += minimums[colonne];
    largeur += vue->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue) + 2 * vue->frameWidth();
    // Beside the side bar, within the dialog's margins and splitter.
    const QListView* barre = barreLaterale(dialogue);
    const int besoin = largeur + (barre ? barre->sizeHint().width() : 0) + 60;
    dialogue.resize(std::max(dialogue.sizeHint().width(), besoin),
                    std::max(dialogue.height(), dialogue.sizeHint().height()));
}

void suivre(QAbstractItemModel* modele, QObject* contexte, bool cheminEntier)
{
    nommer(modele, cheminEntier);
    const QPointer<QAbstractItemModel> m(modele);
    const auto renommer = [m, cheminEntier] {
        if (m)
            nommer(m, cheminEntier);
    };
    QObject::connect(modele, &QAbstractItemModel::dataChanged, contexte, renommer);
    QObject::connect(modele, &QAbstractItemModel::rowsInserted, contexte, renommer);
    QObject::connect(modele, &QAbstractItemModel::modelReset, contexte, renommer);
}

}

QString depart(const QString& demande)
{
    if (demande.isEmpty())
        return CarteLecteurs::courante().racine(u'C');
    QString natif;
    if (formeWindows(demande))
        natif = versNatif(demande);
    else if (!demande.contains(u'/') && !demande.contains(u'\\'))
        natif = QDir(DossierProgramme::natif()).filePath(demande);
    else
        natif = QDir::cleanPath(QFileInfo(demande).absoluteFilePath());
    if (natif.isEmpty())
        return CarteLecteurs::courante().racine(u'C');
    if (QFileInfo(natif).isDir())
        return natif;
    // A file name (or a pattern) after a folder: kept when the folder is there.
    QFileInfo info(natif);
    QString dossier = info.absolutePath();
    const QString nom = info.fileName();
    if (QFileInfo(dossier).isDir())
        return natif;
    while (!dossier.isEmpty() && !QFileInfo(dossier).isDir() && dossier != QDir::rootPath())
        dossier = QFileInfo(dossier).absolutePath();
    return QDir(dossier).filePath(nom);
}

Reperes reperer(const QString& demande)
{
    Reperes r;
    r.demande = demande;
    r.debut = depart(demande);
    r.debutDossier = QFileInfo(r.debut).isDir();
    const CarteLecteurs& carte = CarteLecteurs::courante();
    for (QChar lettre : carte.lettres()) {
        const QString racine = carte.racine(lettre);
        if (QFileInfo(racine).isDir())
            r.racines << racine;
    }
    return r;
}

ReperesConnus::ReperesConnus(Reperes reperes)
    : m_reperes(std::move(reperes))
    , m_avant(connus)
{
    connus = &m_reperes;
}

ReperesConnus::~ReperesConnus()
{
    connus = m_avant;
}

void preparer(QFileDialog& dialogue, const QString& demande)
{
    dialogue.setOption(QFileDialog::DontUseNativeDialog);
    dialogue.setProxyModel(new ModeleFichiersFrancais(&dialogue));
    const Reperes r = connus && connus->demande == demande ? *connus : reperer(demande);
    const QString& debut = r.debut;
    if (r.debutDossier) {
        dialogue.setDirectory(debut);
    } else if (!debut.isEmpty()) {
        dialogue.setDirectory(QFileInfo(debut).absolutePath());
        const QString nom = QFileInfo(debut).fileName();
        if (!nom.contains(u'*') && !nom.contains(u'?'))
            dialogue.selectFile(nom);
    }
    QList<QUrl> lieux;
    for (const QString& racine : r.racines)
        lieux << QUrl::fromLocalFile(racine);
    dialogue.setSidebarUrls(lieux);
    if (QListView* barre = barreLaterale(dialogue))
        suivre(barre->model(), &dialogue, false);
    if (QComboBox* combo = regarderDans(dialogue)) {
        suivre(combo->model(), &dialogue, true);
        const QPointer<QComboBox> c(combo);
        const auto bulle = [c](const QString& natif) {
            const QString windows = versWindows(natif);
            if (c && !windows.isEmpty())
                c->setToolTip(windows);
        };
        bulle(dialogue.directory().absolutePath());
        QObject::connect(&dialogue, &QFileDialog::directoryEntered, combo, bulle);
    }
    elargir(dialogue);
}

QStringList nomsDesLieux(const QFileDialog& dialogue)
{
    QStringList noms;
    if (const QListView* barre = barreLaterale(dialogue))
        for (int ligne = 0; ligne < barre->model()->rowCount(); ++ligne)
            noms << barre->model()->index(ligne, 0).data().toString();
    return noms;
}

QString regarderDansAffiche(const QFileDialog& dialogue)
{
    const QComboBox* combo = regarderDans(dialogue);
    return combo ? combo->currentText() : QString();
}

}
