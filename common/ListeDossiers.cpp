/*
 * Builds the folder list from one current Windows path: the drive's root, each folder down to the
 * current one with two more blanks of indent per level, then the current folder's subfolders one
 * level deeper. Each row keeps its full Windows path under a private item role. Activating a row
 * reads that path back and moves there through setChemin, and rafraichir rebuilds every row from
 * m_chemin alone.
 */
#include "ListeDossiers.h"
#include "CarteLecteurs.h"
#include "CheminWindows.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

namespace {
constexpr int roleChemin = Qt::UserRole + 1;
}

ListeDossiers::ListeDossiers(QWidget* parent)
    : QListWidget(parent)
{
    connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { ouvrirLigne(row(item)); });
}

QString ListeDossiers::cheminDeLigne(int ligne) const
{
    const QListWidgetItem* i = item(ligne);
    return i ? i->data(roleChemin).toString() : QString();
}

void ListeDossiers::ouvrirLigne(int ligne)
{
    const QString c = cheminDeLigne(ligne);
    // Activating the current folder's own row, or a row with no path, reads nothing again and
    // emits nothing.
    if (c.isEmpty() || c == m_chemin)
        return;
    if (setChemin(c))
        Q_EMIT cheminChange(m_chemin);
}

bool ListeDossiers::setChemin(const QString& cheminWindows)
{
    if (!CheminWindows::aUnLecteur(cheminWindows))
        return false;
    const QString natif = versNatif(cheminWindows);
    if (natif.isEmpty() || !QFileInfo(natif).isDir())
        return false;
    QString windows = versWindows(natif);
    if (windows.isEmpty())
        return false;
    // A drive root keeps its backslash: "C:\" has 3 characters and stays, while "C:\Tavelinx\"
    // loses its last one.
    if (windows.endsWith(u'\\') && windows.size() > 3)
        windows.chop(1);
    m_chemin = windows;
    rafraichir();
    return true;
}

void ListeDossiers::rafraichir()
{
    clear();
    if (m_chemin.isEmpty())
        return;
    // For "C:\Tavelinx\21" the root is "C:\" and the components are "Tavelinx" and "21", added at
    // levels 1 and 2, so the subfolders go at level 3.
    const QString racine = m_chemin.left(2) + u'\\';
    const QStringList composants = m_chemin.mid(3).split(u'\\', Qt::SkipEmptyParts);
    QString courant = racine;
    int niveau = 0;
    auto ajouter = [this](const QString& nom, const QString& chemin, int retrait) {
        auto* i = new QListWidgetItem(QString(retrait * 2, u' ') + nom, this);
        i->setData(roleChemin, chemin);
        return i;
    };
    ajouter(racine.toLower(), racine, niveau);
    for (const QString& c : composants) {
        courant = CheminWindows::joindre(courant, c);
        ajouter(c, courant, ++niveau);
    }
    // The current folder's row is the last one before its subfolders are added, so it is the row
    // selected.
    setCurrentRow(count() - 1);
    const QString natif = versNatif(m_chemin);
    const QStringList sous = QDir(natif).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : sous)
        ajouter(s, CheminWindows::joindre(m_chemin, s), niveau + 1);
}
